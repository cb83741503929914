#pragma once
// The string, rope and rigid rod dialogs: "悬挂细绳设置", "连接型绳子设置",
// "悬挂刚杆设置", "连接刚杆设置". The linked objects were picked on the
// canvas; the dialogs show them by name and never change them.
#include <memory>

#include "mechsim/dialogs/objects/small_kind_dialog.h"

namespace mechsim {

// A hanging string or rod: fixed end, length, hung object. OK moves the hung
// object so that the link has the entered length.
template <class R>
class HangingLinkDialog : public SmallKindDialog<R> {
public:
  TEdit *Edit1, *Edit2, *Edit3, *Edit4;
  TLabel* Label4;  // the hung object's name
  common::ColourSwatch *Shape1, *Shape2;
  TComboBox *ComboBox2, *ComboBox3;
  R edit_rec{};

protected:
  struct Texts {
    const char* form_name;
    const char* caption;
    const char* hung_caption;
    const char* line_caption;
    int parse_id;
    int length_id;
    const char* length_message;
    const char* taken_message;
    bool marker_from_mass;  // the string's marker: the hung mass x 100000 / length
    double spare;           // the spare value OK writes
    std::vector<GridRowSpec> rows;
  };
  HangingLinkDialog(World& w, const DialogOpening& opening, typename SmallKindDialog<R>::Table table,
                    typename SmallKindDialog<R>::Names names, void (*pack)(World&), const Texts& texts);
  void activate() override;
  bool ok() override;
  void make_bl() override;

private:
  Texts texts_;
  AnsiString shown_length_;  // the length as activation showed it
};

class TForm33 : public HangingLinkDialog<SH_OBJ> {
public:
  TForm33(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);
};

class TForm39 : public HangingLinkDialog<GAN_OBJ> {
public:
  TForm39(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);
};

// A connecting rope or rod: two objects, only name and appearance to edit.
template <class R>
class ConnectingLinkDialog : public SmallKindDialog<R> {
public:
  TEdit* Edit1;
  TLabel *Label3, *Label4;  // the two objects' names
  common::ColourSwatch* Shape2;
  TComboBox* ComboBox3;
  R edit_rec{};

protected:
  struct Texts {
    const char* form_name;
    const char* caption;
    const char* line_caption;
    const char* taken_message;
  };
  ConnectingLinkDialog(World& w, const DialogOpening& opening, typename SmallKindDialog<R>::Table table,
                       typename SmallKindDialog<R>::Names names, void (*pack)(World&), const Texts& texts);
  void activate() override;
  bool ok() override;
  void make_bl() override;
  // The record's fields besides the copy: marker, spare, length.
  virtual void finish_record(R& r) = 0;

private:
  Texts texts_;
};

class TForm37 : public ConnectingLinkDialog<E_SH_OBJ> {
public:
  TForm37(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

protected:
  void finish_record(E_SH_OBJ& r) override;
};

class TForm41 : public ConnectingLinkDialog<E_GAN_OBJ> {
public:
  TForm41(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

protected:
  void finish_record(E_GAN_OBJ& r) override;
};

}  // namespace mechsim

#pragma once
// How the scene model reaches the optics editor's windows, which are built
// elsewhere: each interface does nothing by default; the program installs the
// real forms at start-up and tests install recorders.
#include <cstdint>
#include <memory>
#include <vector>

#include "lenssim/ports/property_list.h"
#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"

namespace lenssim {

// The property form (TShowPropertiesFrm): its grid, caption and font dialog.
class TShowPropertiesFrm {
public:
  virtual ~TShowPropertiesFrm() = default;
  AnsiString Caption;
  PropertyList ShowProperTiesList;
  // The font the form's font dialog edits (FontDialog->Font).
  TFont FontDialog;
  // Shows the form modally; returns the modal result (mrOk = 1).
  virtual int ShowModal() { return 2; }
};

// The text editor form (TStringEditFrm): edits a text in place.
class TStringEditFrm {
public:
  virtual ~TStringEditFrm() = default;
  virtual bool Edit(AnsiString& /*text*/) { return false; }
};

// The main window's 24 x 24 tool image list.
class ToolImageList {
public:
  virtual ~ToolImageList() = default;
  // Picture i, or null.
  virtual const TBitmap* Picture(int /*i*/) const { return nullptr; }
};

// The plain message box.
class MessageBox {
public:
  virtual ~MessageBox() = default;
  virtual void Show(const AnsiString& /*text*/) {}
};

// Where the program's data files lie ("dat\" is under it).
class ProgramFolder {
public:
  virtual ~ProgramFolder() = default;
  // With a trailing separator; empty means the working folder.
  virtual AnsiString Path() const { return AnsiString(); }
};

class LegacyConverter;

struct Ports {
  TShowPropertiesFrm* PropertiesForm;
  TStringEditFrm* StringEdit;
  ToolImageList* Images;
  MessageBox* Messages;
  ProgramFolder* Folder;
  // Null: no converter library (see CurrentLegacyConverter).
  LegacyConverter* Converter = nullptr;
};

// Ports whose members all point at do-nothing defaults (shared, stateless
// except for the property form's grid, which the default form keeps).
Ports DefaultPorts();

}  // namespace lenssim

namespace lenssim {

// The converter of documents from earlier program versions (the outside
// library "changfiletov5.dat" with its "make_file_to_v5"). It gives the
// converted layout of the file at the path in memory and never writes the
// file. The default is the program without the library.
class LegacyConverter {
public:
  virtual ~LegacyConverter() = default;
  virtual bool Available() const { return false; }
  // False when the file cannot be converted.
  virtual bool Convert(const AnsiString& /*path*/, std::vector<std::uint8_t>& /*converted*/) { return false; }
};

// The converter the Open command uses (the do-nothing default unless set).
LegacyConverter& CurrentLegacyConverter(const Ports& p);

}  // namespace lenssim

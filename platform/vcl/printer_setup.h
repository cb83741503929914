#pragma once
// 打印设置: the page and printer set-up. It offers the paper, the orientation
// and where the pages go (one of the system's printers, or a PDF file);
// 确定 hands the choice to Printer(), so every later print uses it, and 取消
// leaves the printer as it was.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

class TPrinterSetupForm : public TForm {
public:
  explicit TPrinterSetupForm(TComponent* owner);

  TComboBox* PaperBox;            // A4, A3, A5, B5, 信纸
  TRadioButton* PortraitButton;   // 纵向
  TRadioButton* LandscapeButton;  // 横向
  TComboBox* PrinterBox;          // the system's printers, then "PDF 文件"
  TEdit* FileEdit;                // the PDF file's name
  TButton* OkButton;
  TButton* CancelButton;

  // The item of PrinterBox that sends the pages to a PDF file.
  int PdfItem() const { return PrinterBox->Items->Count() - 1; }

  void FormShow(TObject* sender);
  void OkButtonClick(TObject* sender);
};

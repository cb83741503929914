/*
 * Builds the dialog in code, loads it from the shared Printer() object on show, and writes the
 * choices back when OK passes its check. List positions carry the meaning: the paper's index is
 * cast to and from TPaperSize, and the last item of PrinterBox means a PDF file. An empty output
 * file name on the printer stands for printing to a real printer.
 */
#include "platform/vcl/printer_setup.h"

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/printer.h"

namespace {

template <class C>
C* put(C* c, TWinControl* parent, int left, int top, int width, int height) {
  c->Parent = parent;
  c->SetBounds(left, top, width, height);
  return c;
}

TLabel* label(TForm* form, const char* text, int left, int top) {
  auto* l = put(new TLabel(form), form, left, top, 90, 20);
  l->Caption = text;
  return l;
}

}  // namespace

TPrinterSetupForm::TPrinterSetupForm(TComponent* owner) : TForm(owner) {
  Name = "PrinterSetupForm";
  Caption = "打印设置";
  BorderStyle = bsDialog;
  Position = poScreenCenter;
  ClientWidth = 400;
  ClientHeight = 230;
  label(this, "纸张大小:", 16, 20);
  PaperBox = put(new TComboBox(this), this, 110, 16, 270, 24);
  PaperBox->Style = csDropDownList;
  // The order must follow TPaperSize, since A5 at index 2 is stored as value 2.
  for (const char* paper : {"A4", "A3", "A5", "B5", "信纸 (Letter)"}) PaperBox->Items->Add(paper);
  label(this, "方向:", 16, 58);
  PortraitButton = put(new TRadioButton(this), this, 110, 56, 80, 22);
  PortraitButton->Caption = "纵向";
  LandscapeButton = put(new TRadioButton(this), this, 200, 56, 80, 22);
  LandscapeButton->Caption = "横向";
  label(this, "打印到:", 16, 96);
  PrinterBox = put(new TComboBox(this), this, 110, 92, 270, 24);
  PrinterBox->Style = csDropDownList;
  for (const AnsiString& name : TPrinter::PrinterNames()) PrinterBox->Items->Add(name);
  // Added after the printers because PdfItem() is the last index: 2 with two printers, 0 with
  // none.
  PrinterBox->Items->Add("PDF 文件");
  label(this, "文件名:", 16, 134);
  FileEdit = put(new TEdit(this), this, 110, 130, 270, 24);
  OkButton = put(new TButton(this), this, 200, 184, 84, 30);
  OkButton->Caption = "确定";
  OkButton->Default = true;
  // OK has no ModalResult of its own, so the handler can refuse and keep the dialog open.
  OkButton->OnClick = [this](TObject* s) { OkButtonClick(s); };
  CancelButton = put(new TButton(this), this, 296, 184, 84, 30);
  CancelButton->Caption = "取消";
  CancelButton->Cancel = true;
  CancelButton->ModalResult = mrCancel;
  OnShow = [this](TObject* s) { FormShow(s); };
  DoCreate();
}

// The fields show the printer's settings as they stand.
void TPrinterSetupForm::FormShow(TObject*) {
  TPrinter& p = *Printer();
  PaperBox->ItemIndex = static_cast<int>(p.PaperSize());
  PortraitButton->Checked = p.Orientation() == poPortrait;
  LandscapeButton->Checked = p.Orientation() == poLandscape;
  FileEdit->Text = p.OutputFile();
  int chosen = PdfItem();
  if (p.OutputFile().IsEmpty()) {
    chosen = 0;  // the default printer, or the PDF file when there is none
    // The search stops before the PDF item; a printer name not in the list leaves item 0 chosen.
    for (int k = 0; k < PdfItem(); ++k)
      if (PrinterBox->Items->Strings(k) == p.PrinterName()) chosen = k;
  }
  PrinterBox->ItemIndex = chosen;
}

void TPrinterSetupForm::OkButtonClick(TObject*) {
  // No selection (-1) counts as a file, which keeps the Strings() lookup below from getting a
  // negative index.
  const bool to_file = PrinterBox->ItemIndex == PdfItem() || PrinterBox->ItemIndex < 0;
  AnsiString file = AnsiString(FileEdit->Text).Trim();
  if (to_file) {
    if (file.IsEmpty()) {
      ShowMessage(Translate(0, "请输入 PDF 文件的名字。"));
      // Leaves before any setter runs, so the printer is unchanged.
      return;
    }
    // "report" becomes "report.pdf", while "report.txt" keeps its extension.
    if (ExtractFileExt(file).IsEmpty()) file += ".pdf";
    file = ExpandFileName(file);
  }
  TPrinter& p = *Printer();
  p.SetPaperSize(static_cast<TPaperSize>(PaperBox->ItemIndex < 0 ? 0 : PaperBox->ItemIndex));
  p.SetOrientation(LandscapeButton->Checked ? poLandscape : poPortrait);
  if (to_file) {
    p.SetOutputFile(file);
  } else {
    // Clearing the name makes the next FormShow select a printer instead of the PDF item.
    p.SetOutputFile("");
    p.SetPrinterName(PrinterBox->Items->Strings(PrinterBox->ItemIndex));
  }
  ModalResult = mrOk;
}

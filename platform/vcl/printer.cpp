#include "platform/vcl/printer.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"

namespace {
// Pages are drawn at this resolution: an A4 page is wider than a canvas
// filling the screen, so a picture spread over it loses no line or stroke,
// and it stays a few tens of megabytes.
constexpr int kDpi = 300;
// The most copies the print dialog offers.
constexpr int kMostCopies = 999;
}  // namespace

struct TPrinterImpl {
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<QPainter> painter;
  TBitmap page;
  bool printing = false;
  int page_number = 0;
  AnsiString output_file;
  // While a document is printed to a file: the file the pages go to first,
  // in the user's private temporary folder. Only a whole document is then
  // written over the chosen file, as a document is saved.
  std::string spool;
  // The pages sent so far, kept while a document of several copies is
  // printed into a file, to be sent again for the copies after the first.
  std::vector<QImage> sent;
};

namespace {

// The toolkit's PDF writer ends its file with this mark; a file without it
// was cut short (a full disk), whatever the writer said.
bool ends_whole(const std::string& pdf) {
  const std::size_t end = pdf.find_last_not_of(" \r\n");
  return end != std::string::npos && end >= 4 && pdf.compare(end - 4, 5, "%%EOF") == 0;
}

}  // namespace

QPrinter& SharedPrinter() { return *Printer()->Impl()->printer; }

TPrinter::TPrinter() : impl_(std::make_unique<TPrinterImpl>()) {
  EnsureApplication();
  impl_->printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  impl_->printer->setResolution(kDpi);
  impl_->printer->setPageSize(QPageSize(QPageSize::A4));
  impl_->printer->setFullPage(false);
}

TPrinter::~TPrinter() = default;

int TPrinter::PageWidth() const { return static_cast<int>(impl_->printer->pageRect(QPrinter::DevicePixel).width()); }
int TPrinter::PageHeight() const { return static_cast<int>(impl_->printer->pageRect(QPrinter::DevicePixel).height()); }
int TPrinter::PageNumber() const { return impl_->page_number; }
bool TPrinter::Printing() const { return impl_->printing; }
int TPrinter::Resolution() const { return impl_->printer->resolution(); }

TPrinterOrientation TPrinter::Orientation() const {
  return impl_->printer->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation o) {
  if (impl_->printing) throw Exception("Cannot perform this operation while printing");
  impl_->printer->setPageOrientation(o == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TPrinter::SetOutputFile(const AnsiString& path) {
  impl_->output_file = path;
  impl_->printer->setOutputFormat(path.IsEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
  impl_->printer->setOutputFileName(ToQ(path));
}

AnsiString TPrinter::OutputFile() const { return impl_->output_file; }

namespace {
QPageSize::PageSizeId PageSizeOf(TPaperSize s) {
  switch (s) {
    case psA3: return QPageSize::A3;
    case psA5: return QPageSize::A5;
    case psB5: return QPageSize::B5;
    case psLetter: return QPageSize::Letter;
    case psA4: break;
  }
  return QPageSize::A4;
}
}  // namespace

TPaperSize TPrinter::PaperSize() const {
  for (TPaperSize s : {psA4, psA3, psA5, psB5, psLetter})
    if (impl_->printer->pageLayout().pageSize().id() == PageSizeOf(s)) return s;
  return psA4;
}

void TPrinter::SetPaperSize(TPaperSize size) {
  if (impl_->printing) throw Exception("Cannot perform this operation while printing");
  impl_->printer->setPageSize(QPageSize(PageSizeOf(size)));
}

AnsiString TPrinter::PrinterName() const { return FromQ(impl_->printer->printerName()); }

void TPrinter::SetPrinterName(const AnsiString& name) {
  if (impl_->printing) throw Exception("Cannot perform this operation while printing");
  impl_->printer->setPrinterName(ToQ(name));
  if (!impl_->output_file.IsEmpty()) SetOutputFile(impl_->output_file);
}

std::vector<AnsiString> TPrinter::PrinterNames() {
  std::vector<AnsiString> out;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(FromQ(n));
  return out;
}

TCanvas* TPrinter::Canvas() {
  if (impl_->page.Width() != PageWidth() || impl_->page.Height() != PageHeight()) {
    impl_->page.SetSize(PageWidth(), PageHeight());
  }
  return impl_->page.Canvas;
}

void TPrinter::BeginDoc() {
  if (impl_->printing) throw Exception("Printing in progress");
  impl_->printer->setDocName(ToQ(Title));
  if (!impl_->output_file.IsEmpty()) {
    static int spooled = 0;
    impl_->spool = NativePath(WindowsFolder()) + "/temp/print-" + std::to_string(getpid()) + "-" +
                   std::to_string(++spooled) + ".pdf";
    impl_->printer->setOutputFileName(QString::fromStdString(impl_->spool));
  }
  // A headless run without a PDF file has no printer to talk to.
  if (!impl_->output_file.IsEmpty() || !seam::Headless()) {
    impl_->painter = std::make_unique<QPainter>();
    if (!impl_->painter->begin(impl_->printer.get())) {
      impl_->painter.reset();
      end_spool();
      // What the user reads where a laboratory shows the reason as it comes.
      throw Exception("打印机或打印文件无法写入。");
    }
  }
  impl_->printing = true;
  impl_->page_number = 1;
  impl_->page.SetSize(0, 0);
  TCanvas* c = Canvas();
  c->Brush->Color = clWhite;
  c->Brush->Style = bsSolid;
  c->FillRect(Rect(0, 0, PageWidth(), PageHeight()));
}

void TPrinter::SendPage() {
  if (!impl_->painter) return;
  const QImage page = ToQImage(impl_->page);
  impl_->painter->drawImage(0, 0, page);
  if (!impl_->spool.empty() && Copies() > 1) impl_->sent.push_back(page);
}

int TPrinter::Copies() const { return impl_->printer->copyCount(); }

void TPrinter::SetCopies(int copies) {
  if (impl_->printing) throw Exception("Cannot perform this operation while printing");
  impl_->printer->setCopyCount(std::clamp(copies, 1, kMostCopies));
}

void TPrinter::NewPage() {
  if (!impl_->printing) throw Exception("Printer is not currently printing");
  SendPage();
  if (impl_->painter) impl_->printer->newPage();
  ++impl_->page_number;
  TCanvas* c = Canvas();
  TBrush saved = *c->Brush;
  c->Brush->Color = clWhite;
  c->Brush->Style = bsSolid;
  c->FillRect(Rect(0, 0, PageWidth(), PageHeight()));
  *c->Brush = saved;
}

void TPrinter::EndDoc() {
  if (!impl_->printing) throw Exception("Printer is not currently printing");
  SendPage();
  // The PDF writer makes one copy; the others follow it page by page.
  for (int copy = 1; copy < Copies() && !impl_->sent.empty(); ++copy)
    for (const QImage& page : impl_->sent) {
      impl_->printer->newPage();
      impl_->painter->drawImage(0, 0, page);
    }
  impl_->sent.clear();
  const bool ended = !impl_->painter || impl_->painter->end();
  impl_->painter.reset();
  impl_->printing = false;
  if (impl_->spool.empty()) return;
  std::string pdf;
  try {
    pdf = ReadFileBytes(AnsiString(impl_->spool));
  } catch (const std::exception&) {}
  end_spool();
  if (!ended || !ends_whole(pdf))
    throw EWriteError("无法写入文件“" + impl_->output_file.str() + "”：磁盘已满或不能写入。");
  WriteFileAtomically(impl_->output_file, pdf);
}

void TPrinter::Abort() {
  impl_->sent.clear();
  if (impl_->painter) {
    impl_->printer->abort();
    impl_->painter->end();
  }
  impl_->painter.reset();
  impl_->printing = false;
  end_spool();
}

void TPrinter::end_spool() {
  if (impl_->spool.empty()) return;
  unlink(impl_->spool.c_str());
  impl_->spool.clear();
  impl_->printer->setOutputFileName(ToQ(impl_->output_file));
}

TPrinter* Printer() {
  static TPrinter* p = new TPrinter;  // lives as long as the program
  return p;
}

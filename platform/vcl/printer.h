#pragma once
// The printer: pages are drawn on a canvas the size of the printable page
// (in printer pixels) and sent to the printer at NewPage and EndDoc.
#include <memory>

#include "platform/vcl/graphics.h"

#include <vector>

enum TPrinterOrientation { poPortrait, poLandscape };
// The paper sizes the set-up offers.
enum TPaperSize { psA4, psA3, psA5, psB5, psLetter };

struct TPrinterImpl;

class TPrinter {
public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // Starts a document; the canvas is a blank first page.
  void BeginDoc();
  // Sends the last page and ends the document.
  void EndDoc();
  // Sends the page and starts a blank one.
  void NewPage();
  // Drops the document without sending the page in progress.
  void Abort();

  // Valid between BeginDoc and EndDoc (and before, for measuring).
  TCanvas* Canvas();
  int PageWidth() const;
  int PageHeight() const;
  int PageNumber() const;
  bool Printing() const;
  // Printer pixels per inch.
  int Resolution() const;
  TPrinterOrientation Orientation() const;
  void SetOrientation(TPrinterOrientation o);
  AnsiString Title;

  // Prints into a PDF file instead of the printer (empty: the printer).
  void SetOutputFile(const AnsiString& path);
  AnsiString OutputFile() const;
  TPaperSize PaperSize() const;
  void SetPaperSize(TPaperSize size);
  // The system printer the pages go to while no output file is set (empty:
  // the system's default printer).
  AnsiString PrinterName() const;
  void SetPrinterName(const AnsiString& name);
  // The printers the system knows.
  static std::vector<AnsiString> PrinterNames();
  // Copies of each document printed (as the print dialog chose): the
  // printer makes them, or, into a PDF file, the document is written that
  // many times over, whole copy after whole copy.
  int Copies() const;
  void SetCopies(int copies);

  TPrinterImpl* Impl() const { return impl_.get(); }

private:
  void SendPage();
  void end_spool();  // removes the file printed to first, if any
  std::unique_ptr<TPrinterImpl> impl_;
};

TPrinter* Printer();

#pragma once
// The system clipboard: text (GBK) and pictures.
#include <cstdint>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/property.h"

enum : unsigned { CF_TEXT = 1, CF_BITMAP = 2 };

class TClipboard {
public:
  AnsiString GetAsText() const;
  void SetAsText(AnsiString text);
  VCL_PROP(TClipboard, AnsiString, AsText);
  // Puts a copy of the picture on the clipboard; a recorded picture
  // (TMetafile) goes there as SVG ("image/svg+xml") and as PNG.
  void Assign(const TGraphic* picture);
  // The bytes of one format by its MIME type; empty when absent.
  std::vector<std::uint8_t> GetFormatData(const AnsiString& mimeType) const;
  // Copies the clipboard's picture into dst; false (dst unchanged) when none.
  bool GetBitmap(TBitmap* dst) const;
  bool HasFormat(unsigned format) const;
  void Clear();
  void Open() {}
  void Close() {}
};

TClipboard* Clipboard();

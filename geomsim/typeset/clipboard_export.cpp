// A formula on the clipboard: typeset into a recorded picture with a white
// outline, which the clipboard takes as SVG and PNG.
#include <memory>

#include "geomsim/expr/math_cal.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/metafile.h"

namespace geomsim {

// Parses the text, measures it on a scratch canvas, then draws it into a second metafile sized
// from that measuring. Returns false, with the clipboard untouched, when the job has failed or the
// formula measures empty.
bool MathCal::copy_to_clipboard(const AnsiString& text, TColor colour) {
  if (root) free_tree(root);
  root = parse(to_function_notation(text));
  link_parents(root);

  auto scratch = std::make_unique<TMetafile>();
  auto scratch_canvas = std::make_unique<TMetafileCanvas>(scratch.get(), nullptr);
  const int size = int(font_size);
  scratch_canvas->Font->SetSize(size < 1 ? 1 : size);
  scratch_canvas->Font->Name = font_name;
  // Reset before measuring, because the count is read afterwards for the picture's first width.
  bracket_count = 0;
  measure_heights(root, scratch_canvas.get());
  measure_widths(root, scratch_canvas.get());
  if (job_failed_ || root->box_width <= 0 || root->box_height <= 0) {
    free_tree(root);
    return false;
  }

  auto picture = std::make_unique<TMetafile>();
  picture->Enhanced = false;
  picture->SetHeight(root->box_height + 10);
  picture->SetWidth(2 * bracket_count * scratch_canvas->TextWidth("(") + root->box_width + 10);
  {
    // The scope matters: a TMetafileCanvas hands its recording to the metafile when it is
    // destroyed, so the picture has its content only once this block ends.
    TMetafileCanvas canvas(picture.get(), nullptr);
    picture->SetHeight(root->box_height + 10);
    picture->SetWidth(root->box_width + 10);
    canvas.Font->SetSize(size < 1 ? 1 : size);
    canvas.Font->Name = font_name;
    canvas.Brush->Color = TColor(16448250);  // FAFAFA
    canvas.Pen->Color = clWhite;
    canvas.Brush->Style = bsClear;
    canvas.Font->Style = TFontStyles();
    canvas.Rectangle(0, 0, picture->Width(), picture->Height());
    cursor_x = 5;
    // Half the picture's height, since draw_text centres text on cursor_y: a box 40 high gives a
    // picture of 50 and a pen at 25.
    cursor_y = picture->Height() / 2;
    canvas.Pen->Color = clBlack;
    text_color = bracket_color = condition_color = operator_color = function_color = script_color = colour;
    draw_tree(root, &canvas);
  }
  picture->Enhanced = true;
  free_tree(root);
  Clipboard()->Clear();
  Clipboard()->Assign(picture.get());
  return true;
}

}  // namespace geomsim

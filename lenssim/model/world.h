#pragma once
// The optics laboratory's state: the page of the open document, the scene
// list, and the values the original kept module-wide (line width of new
// objects, the three copies of the high-quality flag, the emission and
// surface counters, the axis origin). Functions take the world, so a test
// makes a fresh one.
#include <memory>

#include "lenssim/model/file_header.h"
#include "lenssim/model/link_list.h"
#include "lenssim/model/page.h"
#include "lenssim/ports/ports.h"
#include "platform/vcl/types.h"

namespace lenssim {

struct World {
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  int ToolLineWidth = 2;
  // The high-quality flag of each group of scene classes: tools, sources and
  // the plane mirror; prisms, mirrors and lenses; imaging system, picture,
  // caption, irregular object and fibre. The page dialog sets all three.
  bool HighQualityDrawing = false;
  bool LensGroupHighQuality = false;
  bool ImageGroupHighQuality = false;
  int EmissionCounter = 0;
  int SurfaceIdCounter = 0;
  TPoint AxisOrigin{20, 300};

  // The open document: its header as last read or written, its page and scene.
  OpticsFileHeader Header;
  TNewPage Page;
  // The main window's angle-text flag (saved in the page record).
  bool ShowAngles = false;
  LinkList SceneList{true};

  std::unique_ptr<TShowPropertiesFrm> DefaultPropertiesForm;
  Ports ports;

  TShowPropertiesFrm& PropertiesForm() { return *ports.PropertiesForm; }
  void Message(const AnsiString& text) { ports.Messages->Show(text); }
};

void SetAxisOrigin(World& w, int x, int y);
// Axis coordinates: which = 1 x, 2 y; any other selector gives -1.
int AxisToScreen(const World& w, int v, int which);
int ScreenToAxis(const World& w, int v, int which);

// The first scene object of that type name, or null.
DrawObjectUnit* FindObjectByName(World& w, const AnsiString& type_name);
// Shows or hides the coordinate frame as the page's 是否显示坐标轴 says.
void ShowAxesAsPageSays(World& w);

}  // namespace lenssim

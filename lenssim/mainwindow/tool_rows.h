#pragma once
// The parts box's buttons, in its order: two columns of tool buttons under
// the arrow. Drag tools arm a class whose object a press and drag creates;
// the protractor and the imaging system are placed at once and stand outside
// the buttons' group.
namespace lenssim {

struct ToolRow {
  const char* name;
  const char* caption;
  const char* hint;
  const char* type_name;
  bool immediate;
  bool cross_cursor;
  bool closes_board;
};
inline constexpr ToolRow TOOL_ROWS[] = {
    {"SpeedButton19", "平光", "平行光源", "LampHouse", false, true, false},
    {"SpeedButton20", "复光", "复合光源", "ComplexlH", false, true, true},
    {"SpeedButton12", "方形", "方形介质", "FourPrism", false, false, true},
    {"SpeedButton13", "三角", "三角介质", "ThreePrism", false, false, true},
    {"SpeedButton14", "凸透", "真实凸透镜", "Magnifier", false, false, true},
    {"SpeedButton15", "凹透", "真实凹透镜", "Concave", false, false, true},
    {"SpeedButton17", "理凸", "理想凸透镜", "IdealMagnifier", false, false, true},
    {"SpeedButton18", "理凹", "理想凹透镜", "IdealConcave", false, false, true},
    {"SpeedButton26", "凹镜", "凹面镜", "ConcaveMirror", false, false, false},
    {"SpeedButton25", "凸镜", "凸面镜", "ConvexityMirror", false, false, true},
    {"SpeedButton24", "平镜", "平面镜", "FlatMirror", false, false, true},
    {"SpeedButton11", "不规", "不规则物体", "FitfulObject", false, false, true},
    {"SpeedButton29", "光纤", "光导纤维", "RayFibre", false, false, true},
    {"SpeedButton16", "成像", "成像系统", "ImagingSystem", true, false, true},
    {"SpeedButton1", "点光", "点光源", "PointLampHouse", false, true, true},
    {"SpeedButton2", "物体", "物体", "RealObject", false, true, true},
    {"SpeedButton21", "量角", "量角器", "Protractor", true, false, true},
    {"SpeedButton22", "尺", "直尺", "Ruler", false, true, true},
    {"SpeedButton23", "线", "普通线", "OPticsLine", false, true, true},
    {"SpeedButton27", "图片", "插入图片", "DrawImage", false, false, true},
    {"SpeedButton28", "A", "注释", "DrawString", false, false, true},
};

}  // namespace lenssim

// The data-file maker: the help page.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "circsim/tools/res_drawing.h"

namespace res {

// ---- help page --------------------------------------------------------------------------------

// A short help page "Electrical Help\index.htm" (GBK), the Help command's
// page when no language file is active.
void help_page(const std::string& folder) {
  // Binary mode keeps each line end in the page a single "\n" on Windows too, where a text stream
  // would write "\r\n". The folder has to exist already, since opening a stream creates no
  // directories; if the open fails, the insertion below writes nothing. An existing index.htm is
  // replaced, and the file is closed when f goes out of scope.
  std::ofstream f(folder + "/index.htm", std::ios::binary);
  // The stream converts nothing: the literal's bytes go out as they were compiled, so their
  // encoding and the charset in the meta tag have to agree. Being a raw string, it takes the
  // quotes of the HTML attributes unescaped, but a ")" directly followed by a straight double
  // quote would end it early. Line breaks and indentation inside it become part of the page.
  f << R"(<!DOCTYPE html>
<html lang="zh">
<head>
<meta charset="gbk">
<title>电学实验室 帮助</title>
<style>
body { font-family: sans-serif; max-width: 46em; margin: 2em auto; line-height: 1.5; }
h1 { color: #004080; } h2 { color: #004080; border-bottom: 1px solid #ccc; }
kbd { border: 1px solid #999; border-radius: 3px; padding: 0 3px; }
</style>
</head>
<body>
<h1>电学实验室 帮助</h1>
<p>在画布上搭建电路：电路一直是通电的，电表的读数、灯泡的亮度和导线中的电流随每一次改动立即变化。</p>

<h2>放置元件</h2>
<ol>
<li>在“器件箱”中点击一个元件按钮，或从“元件”菜单的分组（电源、电阻、仪表、开关、输出、其他）中选择元件。</li>
<li>在画布上点击，元件就放在那里。电表放置时询问接线柱的排列，灯泡放置时可以选择常用的灯泡。</li>
<li>按住元件拖动可以移动它；在空白处拖动移动整个画面。“放大”“缩小”改变画面的比例。</li>
</ol>

<h2>连接导线</h2>
<ul>
<li>在一个接线柱上按下鼠标左键开始画导线；在空白处每按一次加一个拐点；在另一个接线柱上按下完成导线。按右键放弃正在画的导线。</li>
<li>点击导线选中它：“删除”删去它，“导线样式”在直导线和弯曲导线之间切换，“导线颜色”的色块选择颜色（新画的导线和选中的导线都用这个颜色）。</li>
<li>“电流”按钮（或菜单“显示电流方向”）在导线上显示电流方向的箭头。</li>
</ul>

<h2>元件的命令</h2>
<p>点击元件选中它，然后使用工具栏、“编辑”菜单或右键菜单：</p>
<ul>
<li>“属性”（Ctrl+A）修改名称、电阻、电动势、量程等；“翻转”把元件转过来；“修复”（Ctrl+R）修好烧坏的灯泡、保险丝和电表；“删除”（Del）删去元件。</li>
<li>“复制”（Ctrl+C）、“剪切”（Ctrl+X）和“粘贴”（Ctrl+V）：粘贴的元件放在鼠标所在的位置，名称自动加上编号。</li>
<li>双击开关使它接通或断开。</li>
<li>指针式电表的右键菜单“查看指针表盘”放大表盘。</li>
<li>“符号”（或菜单“实物图/电学符号”）在实物图和电路符号之间切换。</li>
</ul>

<h2>注释、曲线、图片和黑盒子</h2>
<ul>
<li>“注释”工具放置文本框，文本中的 {R1.u} 显示变量 R1.u 的当前值。</li>
<li>“曲线”工具放置曲线对象，在它的“属性”中为每条曲线选择横坐标和纵坐标的变量。</li>
<li>“图片”工具在点击处放一张 BMP 或 JPEG 图片。</li>
<li>“黑盒子”工具拖出一个矩形遮住电路的一部分，可以设置颜色和密码；在盒子上按右键选择“打开盒子”。</li>
<li>“编辑”菜单的“画板”在画布上写字和画图。</li>
</ul>

<h2>变量和程序</h2>
<p>“程序”菜单的“变量编辑器”列出实验的变量（时间 t、各元件的电压、电流等），“程序编辑器”编写随时间运行的事件程序。</p>

<h2>文件</h2>
<ul>
<li>“新建”“打开”“保存”“另存为”管理实验文件（.ele）；示例实验在“Electricity example”文件夹中。实验改动后新建、打开或退出时，程序先询问是否保存。保存到已有的文件时，程序先询问是否替换它。</li>
<li>“保存为图片”把画布保存为 BMP、JPEG 或 PNG 图片。</li>
<li>“打印设置”选择纸张大小、方向和打印机（或 PDF 文件）；“打印”按这个设置打印画布。</li>
<li>“生成网络课件”生成课件文件（.nle）和嵌入它的网页（.htm）。</li>
</ul>

<h2>提示</h2>
<ul>
<li>电源被导线直接短路时会显示警告。</li>
<li>电流超过额定值时，灯泡和保险丝会烧坏，用“修复”修好它们。</li>
</ul>
</body>
</html>
)";
}

}  // namespace res

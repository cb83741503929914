#include "platform/vcl/dialogs.h"

#include <cctype>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>

#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/file_columns.h"
#include "platform/vcl/file_dialog_p.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/font_chooser_p.h"
#include "platform/vcl/forms_p.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/printer_setup.h"

// ---- message boxes ----------------------------------------------------------

std::vector<int> MessageBoxAnswers(int flags) {
  switch (flags & 0xF) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

int MessageBoxDefaultAnswer(int flags) {
  const std::vector<int> answers = MessageBoxAnswers(flags);
  std::size_t i = static_cast<std::size_t>((flags & 0xF00) >> 8);
  return i < answers.size() ? answers[i] : answers.front();
}

namespace {

QMessageBox::StandardButton QtButtonOf(int id) {
  switch (id) {
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

int ShowQtMessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
  QMessageBox box(BoxOwnerWindow());
  box.setWindowTitle(ToQ(caption));
  box.setText(ToQ(text));
  switch (flags & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  const std::vector<int> answers = MessageBoxAnswers(flags);
  for (int id : answers) box.addButton(QtButtonOf(id));
  box.setDefaultButton(QtButtonOf(MessageBoxDefaultAnswer(flags)));
  // The close box answers Cancel where there is one, else the only button.
  const bool has_cancel = std::find(answers.begin(), answers.end(), IDCANCEL) != answers.end();
  box.setEscapeButton(QtButtonOf(has_cancel ? IDCANCEL : answers.size() == 1 ? answers[0] : answers.back()));
  // The box is as wide as its caption needs, so that a short text does not
  // cut it: window managers draw titles bold, in a face of their own (up to a
  // quarter wider than the toolkit's), beside the window's icon and up to
  // three buttons (some show minimise and maximise on a box too).
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    QFont title_font = QApplication::font("QMdiSubWindowTitleBar");
    title_font.setBold(true);
    const int caption_width = QFontMetrics(title_font).horizontalAdvance(ToQ(caption));
    grid->addItem(new QSpacerItem(caption_width * 5 / 4 + 112, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  // The timer and its count live as long as the box: the answer comes while exec() runs.
  QTimer answering;
  int waited = 0;
  if (auto* on_screen = seam::OnScreenBoxes::Current()) {
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, &box, [&box, &answering, &waited, on_screen] {
      waited += 10;
      const bool active = box.isActiveWindow();
      if (!active && waited < 2000) return;
      answering.stop();
      on_screen->Shown(active, box.width());
      box.defaultButton()->click();
    });
    answering.start();
  }
  box.exec();
  answering.stop();
  QAbstractButton* clicked = box.clickedButton();
  for (int id : answers)
    if (clicked == box.button(QtButtonOf(id))) return id;
  return has_cancel ? IDCANCEL : answers.front();
}

}  // namespace

AnsiString MessageBoxButtonText(int id) {
  EnsureApplication();
  QMessageBox box;
  QAbstractButton* b = box.addButton(QtButtonOf(id));
  return b ? FromQ(b->text()) : AnsiString();
}

int ShowMessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
  EnsureApplication();
  if (seam::OnScreenBoxes::Current()) return ShowQtMessageBox(text, caption, flags);
  if (auto* r = seam::MessageBoxResponder::Current()) return r->Respond(text, caption, flags);
  if (seam::Headless()) {
    int answer = MessageBoxDefaultAnswer(flags);
    seam::UnansweredMessages().push_back(seam::ShownMessage{text, caption, flags, answer});
    return answer;
  }
  return ShowQtMessageBox(text, caption, flags);
}

int MessageBox(void*, const AnsiString& text, const AnsiString& caption, int flags) {
  return ShowMessageBox(text, caption, flags);
}

TMsgDlgButtons MsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
  TMsgDlgButtons s;
  for (TMsgDlgBtn b : buttons) s << b;
  return s;
}
const TMsgDlgButtons mbYesNoCancel = MsgDlgButtons({mbYes, mbNo, mbCancel});
const TMsgDlgButtons mbOKCancel = MsgDlgButtons({mbOK, mbCancel});
const TMsgDlgButtons mbYesNo = MsgDlgButtons({mbYes, mbNo});

int MessageDlg(const AnsiString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int) {
  // The captions a Chinese desktop gives the four kinds of box.
  static const char* const captions[] = {"警告", "错误", "信息", "确认", ""};
  static const int icons[] = {MB_ICONWARNING, MB_ICONERROR, MB_ICONINFORMATION, MB_ICONQUESTION, 0};
  // The button sets the programs use map onto the box kinds of the same buttons.
  int kind = MB_OK;
  const bool yes = buttons.Contains(mbYes), no = buttons.Contains(mbNo), cancel = buttons.Contains(mbCancel);
  if (yes && no && cancel) kind = MB_YESNOCANCEL;
  else if (yes || no) kind = MB_YESNO;
  else if (buttons.Contains(mbAbort) || buttons.Contains(mbIgnore)) kind = MB_ABORTRETRYIGNORE;
  else if (buttons.Contains(mbRetry)) kind = MB_RETRYCANCEL;
  else if (cancel) kind = MB_OKCANCEL;
  const AnsiString caption = type == mtCustom ? Application->Title.get() : AnsiString(captions[type]);
  // ID* answers and mr* results share their values.
  return ShowMessageBox(msg, caption, kind | icons[type]);
}

void ShowMessage(const AnsiString& msg) { ShowMessageBox(msg, Application->Title.get(), MB_OK); }

// ---- common dialogs ---------------------------------------------------------

std::vector<std::pair<AnsiString, AnsiString>> SplitDialogFilter(const AnsiString& filter) {
  std::vector<AnsiString> parts;
  const std::string& s = filter.str();
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = s.find('|', start);
    parts.emplace_back(s.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<std::pair<AnsiString, AnsiString>> pairs;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) pairs.emplace_back(parts[i], parts[i + 1]);
  if (parts.size() % 2 == 1 && !parts.back().IsEmpty()) pairs.emplace_back(parts.back(), parts.back());
  return pairs;
}

namespace {

// Whether what follows a name's last dot is a file type's extension: a few
// Latin letters or digits, one a letter at least. "第1.5课" and "课题 2.1"
// are lesson names with a dot in them, not names of another type; a name
// ending in its dot asks for none.
bool EndsInExtension(const AnsiString& name) {
  const AnsiString dotted = ExtractFileExt(name);  // with its dot, "" for none
  if (dotted.IsEmpty()) return false;
  const std::string ext = dotted.str().substr(1);
  if (ext.empty()) return true;  // "课题." asks for no extension
  if (ext.size() > 5) return false;
  bool letter = false;
  for (unsigned char c : ext) {
    if (c >= 0x80 || !std::isalnum(c)) return false;
    letter = letter || std::isalpha(c);
  }
  return letter;
}

// `name` with `ext` (with or without its "*." or ".") added when it has none.
AnsiString WithExt(const AnsiString& name, AnsiString ext) {
  while (!ext.IsEmpty() && (ext[1] == '*' || ext[1] == '.')) ext.Delete(1, 1);
  if (ext.IsEmpty() || name.IsEmpty() || EndsInExtension(name)) return name;
  return name + "." + ext;
}

// DefaultExt for the filter (1-based): "*.bmp|*.jpg" gives one for each.
AnsiString DefaultExtOf(AnsiString ext, int filter) {
  for (int i = 1; i < filter && ext.Pos("|") > 0; ++i) ext.Delete(1, ext.Pos("|"));
  if (ext.Pos("|") > 0) ext = ext.SubString(1, ext.Pos("|") - 1);
  return ext;
}

}  // namespace

AnsiString TOpenDialog::WithDefaultExt(const AnsiString& name) const {
  return WithExt(name, DefaultExtOf(DefaultExt, FilterIndex));
}

AnsiString TOpenDialog::ChosenName(const AnsiString& typed, int chosen_filter) {
  const AnsiString name = NameFor(typed, std::max(1, chosen_filter));
  FilterIndex = std::max(1, chosen_filter);
  return name;
}

AnsiString TOpenDialog::NameFor(const AnsiString& typed, int chosen) const {
  const auto filters = SplitDialogFilter(Filter);
  // A default extension for each filter already follows the choice.
  if (chosen != FilterIndex && DefaultExt.Pos("|") == 0 && chosen <= int(filters.size())) {
    const std::string& pattern = filters[chosen - 1].second.str();
    const bool one_ext =
        pattern.size() > 2 && pattern.compare(0, 2, "*.") == 0 && pattern.find_first_of(";*?", 2) == std::string::npos;
    if (one_ext) return WithExt(typed, AnsiString(pattern.substr(2)));
  }
  return WithExt(typed, DefaultExtOf(DefaultExt, chosen));
}

namespace {

QString QtFilterOf(const AnsiString& filter, QString* selected, int index) {
  QStringList out;
  auto pairs = SplitDialogFilter(filter);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    QString patterns = ToQ(pairs[i].second);
    patterns.replace(';', ' ');
    const QString entry = ToQ(FilterEntryText(pairs[i].first, FromQ(patterns)));
    out << entry;
    if (static_cast<int>(i) + 1 == index) *selected = entry;
  }
  return out.join(";;");
}

}  // namespace

// A save dialog with ofOverwritePrompt asks before it names a file that
// exists; the question is the program's own (Chinese), never the toolkit's.
bool TOpenDialog::MayReplace(const AnsiString& path) const {
  if (!FileExists(path)) return true;
  const int slash = path.LastDelimiter("\\/");
  const AnsiString name = slash > 0 ? path.SubString(slash + 1, path.Length() - slash) : path;
  // The box bears the dialog's own title (保存实验, 另存为...).
  const AnsiString caption = Title.IsEmpty() ? AnsiString("确认另存为") : Title;
  return ShowMessageBox(name + " 已存在。\n要替换它吗？", caption, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

bool TOpenDialog::MayReplaceChosenFile() const {
  if (!Saves() || !Options.Contains(ofOverwritePrompt)) return true;
  return MayReplace(FileName);
}

bool TOpenDialog::Execute() {
  EnsureApplication();
  if (auto* r = seam::DialogResponder::Current()) {
    const AnsiString before = FileName;
    if (!r->Respond(*this)) return false;
    if (MayReplaceChosenFile()) return true;
    FileName = before;  // 否: as if cancelled
    return false;
  }
  if (seam::Headless()) return false;
  for (;;) {
    if (!ExecuteOnce()) return false;
    // 否 goes back to the dialog, as the user expects of the question.
    if (MayReplaceChosenFile()) return true;
  }
}

bool TOpenDialog::ExecuteOnce() {
  const bool save = Saves();
  QFileDialog dlg(BoxOwnerWindow(), ToQ(Title));
  PrepareFileDialog(dlg);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (save) {
    dlg.setOption(QFileDialog::DontConfirmOverwrite);  // MayReplaceChosenFile asks
  } else {
    dlg.setFileMode(Options.Contains(ofAllowMultiSelect) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  }
  QString selected;
  QString f = QtFilterOf(Filter, &selected, FilterIndex);
  if (!f.isEmpty()) dlg.setNameFilter(f);
  if (!selected.isEmpty()) dlg.selectNameFilter(selected);
  if (!save) {
    // The extension a new name would take under the type chosen.
    auto suffix_for = [this](int chosen) {
      const AnsiString named = NameFor("a", chosen);
      return named.Length() > 2 ? ToQ(named.SubString(3, named.Length() - 2)) : QString();
    };
    OpenTypedNameAs(dlg, suffix_for(FilterIndex));
    const QStringList types = f.split(";;");
    QObject::connect(&dlg, &QFileDialog::filterSelected, [&dlg, types, suffix_for](const QString& type) {
      OpenTypedNameAs(dlg, suffix_for(std::max(1, static_cast<int>(types.indexOf(type)) + 1)));
    });
  }
  // The program's paths use either separator and may name a folder in
  // another case than the disk has it.
  auto native = [](const AnsiString& path) { return QString::fromStdString(MapPath(path)); };
  QString start = InitialDir.IsEmpty() ? QString() : native(InitialDir);
  if (!FileName.IsEmpty()) {
    const bool has_folder = FileName.Pos("\\") > 0 || FileName.Pos("/") > 0;
    QFileInfo fi(has_folder ? native(FileName) : ToQ(FileName));
    if (start.isEmpty() || fi.isAbsolute()) start = fi.absolutePath();
    dlg.selectFile(fi.fileName());
  }
  if (!start.isEmpty()) dlg.setDirectory(start);
  QObject::connect(&dlg, &QFileDialog::currentChanged, [this](const QString& path) {
    FileName = FromQ(path);
    if (OnSelectionChange) Application->Guard([&] { OnSelectionChange(this); });
  });
  // The offered name is selected, so that what the user types replaces it.
  QTimer::singleShot(0, &dlg, [&dlg] {
    if (auto* name = dlg.findChild<QLineEdit*>("fileNameEdit")) {
      name->setFocus();
      name->selectAll();
    }
  });
  const AnsiString before = FileName;
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
    FileName = before;
    return false;
  }
  const QStringList filters = f.split(";;");
  const int chosen = std::max(1, static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1);
  Files.clear();
  for (const QString& s : dlg.selectedFiles()) Files.push_back(save ? NameFor(FromQ(s), chosen) : FromQ(s));
  FileName = Files.front();
  FilterIndex = chosen;
  return true;
}

bool TColorDialog::Execute() {
  EnsureApplication();
  if (auto* r = seam::DialogResponder::Current()) return r->Respond(*this);
  if (seam::Headless()) return false;
  QColor c = QColorDialog::getColor(ToQColor(Color), BoxOwnerWindow(), ToQ(Title));
  if (!c.isValid()) return false;
  Color = static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
  return true;
}

TFontDialog::TFontDialog(TComponent* owner) : TCommonDialog(owner), Font(new TFont) {}
TFontDialog::~TFontDialog() { delete Font; }

bool TFontDialog::Execute() {
  EnsureApplication();
  if (auto* r = seam::DialogResponder::Current()) return r->Respond(*this);
  if (seam::Headless()) return false;
  FontChooser dlg(*Font, ToQ(Title), BoxOwnerWindow());
  if (dlg.exec() != QDialog::Accepted) return false;
  dlg.Apply(*Font);
  return true;
}

QPrinter& SharedPrinter();  // printer.cpp

bool TPrintDialog::Execute() {
  EnsureApplication();
  if (auto* r = seam::DialogResponder::Current()) {
    if (!r->Respond(*this)) return false;
    Printer()->SetCopies(Copies);  // what the dialog chose, as the toolkit's own does
    return true;
  }
  if (seam::Headless()) return false;
  QPrintDialog dlg(&SharedPrinter());
  TypesByNameIn(dlg);
  if (dlg.exec() != QDialog::Accepted) return false;
  Copies = SharedPrinter().copyCount();
  // The printer or PDF file chosen here is the one the set-up shows next.
  const bool to_file = SharedPrinter().outputFormat() == QPrinter::PdfFormat;
  Printer()->SetOutputFile(to_file ? FromQ(SharedPrinter().outputFileName()) : AnsiString());
  return true;
}

// The set-up is a form of its own: a test's modal driver fills it as the
// user does; without one a dialog responder answers it as before.
bool TPrinterSetupDialog::Execute() {
  EnsureApplication();
  if (!seam::ModalDriver::Current()) {
    if (auto* r = seam::DialogResponder::Current()) return r->Respond(*this);
    if (seam::Headless()) return false;
  }
  TPrinterSetupForm form(nullptr);
  return form.ShowModal() == mrOk;
}

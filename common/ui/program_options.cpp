#include "common/ui/program_options.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <vector>

#include "common/ui/feedback.h"

namespace kwui {
namespace {

const QString kEphemerisKey = QStringLiteral("options/ephemeris");
const QString kThemeKey = QStringLiteral("options/theme");
const QString kPreciseSuffix = QStringLiteral(" [precise]");
// The caption a window was given, kept on the window while its title carries the suffix.
const char* const kCaptionProperty = "kwOwnCaption";

ProgramOptions& Current() {
    static ProgramOptions options;
    return options;
}

// The entries of every menu that has them, ticked as the options stand.
std::vector<QPointer<QAction>>& PreciseEntries() {
    static std::vector<QPointer<QAction>> entries;
    return entries;
}
std::vector<QPointer<QAction>>& NightEntries() {
    static std::vector<QPointer<QAction>> entries;
    return entries;
}

void Tick(std::vector<QPointer<QAction>>& entries, bool on) {
    std::erase_if(entries, [](const QPointer<QAction>& a) { return a.isNull(); });
    for (const QPointer<QAction>& a : entries) a->setChecked(on);
}

void ShowTicks() {
    Tick(PreciseEntries(), Current().ephemeris == astro::Ephemeris::Precise);
    Tick(NightEntries(), Current().theme == Theme::Night);
}

// The windows that carry a caption of their own: not menus, tool tips and the like.
bool Titled(const QWidget* w) {
    if (!w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

// Sets the title the source of positions asks for; the window keeps its own caption in a property.
void Retitle(QWidget* window) {
    const QString own = OwnCaption(window);
    window->setProperty(kCaptionProperty, own);
    const QString shown = CaptionFor(own, Current().ephemeris);
    if (window->windowTitle() != shown) window->setWindowTitle(shown);
}

// Keeps every window's title to the source of positions: a window titled (or titled anew) by its
// screen, and one that is shown, gets the suffix in precise mode.
class TitleFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowTitleChange && event->type() != QEvent::Show) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (w == nullptr || !Titled(w)) return false;
        const QString title = w->windowTitle();
        const QVariant own = w->property(kCaptionProperty);
        if (own.isValid() && title == CaptionFor(own.toString(), Current().ephemeris)) return false;
        // A caption the screen set itself: it is the window's own from now on.
        if (event->type() == QEvent::WindowTitleChange) w->setProperty(kCaptionProperty, title);
        Retitle(w);
        return false;
    }
};

void FollowTitles() {
    static QPointer<TitleFollower> follower;
    if (!follower.isNull() || QCoreApplication::instance() == nullptr) return;
    follower = new TitleFollower(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(follower);
}

void RetitleAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (Titled(w)) Retitle(w);
    }
}

// Whether the file at `path` reads as settings (the file is parsed at the first value asked for).
bool InSettingsFormat(const QString& path) {
    QSettings settings(path, QSettings::IniFormat);
    settings.allKeys();
    return settings.status() != QSettings::FormatError;
}

void Keep(QWidget* parent) {
    if (!WriteProgramOptions(Current())) {
        ShowMessage(parent, MessageIcon::Exclamation, QString(), OptionsNotKeptMessage());
    }
}

}  // namespace

QString ProgramOptionsFile() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/keelwright/options.conf");
}

ProgramOptions ReadProgramOptions() {
    ProgramOptions options;
    const QString path = ProgramOptionsFile();
    if (!QFileInfo(path).isFile()) return options;
    QSettings settings(path, QSettings::IniFormat);
    const QString ephemeris = settings.value(kEphemerisKey).toString();
    const QString theme = settings.value(kThemeKey).toString();
    // The file is parsed at the first value asked for; its faults show only then.
    if (settings.status() != QSettings::NoError) return options;
    if (ephemeris == QStringLiteral("precise")) options.ephemeris = astro::Ephemeris::Precise;
    if (theme == QStringLiteral("night")) options.theme = Theme::Night;
    return options;
}

bool WriteProgramOptions(const ProgramOptions& options) {
    const QString path = ProgramOptionsFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // A file that is not in the settings format holds nothing to keep: it is written anew, or the
    // settings would carry its garbage on and report its format fault as a failed write.
    if (QFileInfo(path).isFile() && !InSettingsFormat(path) && !QFile::remove(path)) return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kEphemerisKey, options.ephemeris == astro::Ephemeris::Precise ? QStringLiteral("precise")
                                                                                   : QStringLiteral("compact"));
    settings.setValue(kThemeKey,
                      options.theme == Theme::Night ? QStringLiteral("night") : QStringLiteral("standard"));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void StartProgramOptions() {
    Current() = ReadProgramOptions();
    SetTheme(Current().theme);
    FollowTitles();
    RetitleAll();
    ShowTicks();
}

ProgramOptions CurrentOptions() { return Current(); }

astro::Ephemeris ChosenEphemeris() { return Current().ephemeris; }

void ChooseEphemeris(astro::Ephemeris ephemeris, QWidget* parent) {
    Current().ephemeris = ephemeris;
    FollowTitles();
    RetitleAll();
    ShowTicks();
    Keep(parent);
}

void ChooseTheme(Theme theme, QWidget* parent) {
    Current().theme = theme;
    SetTheme(theme);
    ShowTicks();
    Keep(parent);
}

QString CaptionFor(const QString& caption, astro::Ephemeris ephemeris) {
    if (caption.isEmpty() || ephemeris != astro::Ephemeris::Precise) return caption;
    return caption + kPreciseSuffix;
}

QString OwnCaption(const QWidget* window) {
    const QVariant own = window->property(kCaptionProperty);
    return own.isValid() ? own.toString() : window->windowTitle();
}

void AddOptionEntries(QMenu* menu, QWidget* parent) {
    QAction* precise = menu->addAction(QStringLiteral("Precise &Ephemeris"));
    precise->setObjectName(QStringLiteral("mnuPrecise"));
    precise->setCheckable(true);
    QAction* night = menu->addAction(QStringLiteral("&Night (red)"));
    night->setObjectName(QStringLiteral("mnuNight"));
    night->setCheckable(true);
    PreciseEntries().push_back(precise);
    NightEntries().push_back(night);
    ShowTicks();
    // The check mark has already turned with the click: it is the new choice.
    const QPointer<QWidget> owner(parent);
    QObject::connect(precise, &QAction::triggered, menu, [owner](bool on) {
        ChooseEphemeris(on ? astro::Ephemeris::Precise : astro::Ephemeris::Compact, owner.data());
    });
    QObject::connect(night, &QAction::triggered, menu,
                     [owner](bool on) { ChooseTheme(on ? Theme::Night : Theme::Standard, owner.data()); });
}

QString OptionsNotKeptMessage() {
    return QStringLiteral("The options could not be kept in %1: they hold until the program ends.")
        .arg(QDir::toNativeSeparators(ProgramOptionsFile()));
}

}  // namespace kwui

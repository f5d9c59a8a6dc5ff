#include "common/script/monkey.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QSizeF>
#include <QWidget>

#include <algorithm>
#include <functional>

#include "common/core/forbidden_words.h"
#include "common/script/controls.h"
#include "common/script/parser.h"
#include "common/ui/clickable_label.h"
#include "common/ui/drawing_surface.h"

namespace kwscript {
namespace {

// Menu entries the monkey never chooses: they end the program or start another one.
bool IsLeftAlone(const QString& caption) {
    return caption == QStringLiteral("Exit") || caption == QStringLiteral("Exit Program") ||
           caption == QStringLiteral("Almanac");
}

bool Addressable(const QWidget* window, QWidget* w) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) return false;
    return window->findChild<QWidget*>(name) == w;
}

bool Usable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

QMenuBar* MenuBarOf(QWidget* window) {
    // Not QMainWindow::menuBar(): that would give a window without menus an empty bar.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->window() == window) return bar;
    }
    return nullptr;
}

// A text the user can change in place (the program may still write into it).
bool IsEditable(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    return false;
}

// The texts a control shows: its text, every entry of a list or drop-down, or the text property of
// a control of another kind.
QStringList ShownTexts(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return {e->text()};
    if (auto* l = qobject_cast<QLabel*>(w)) return {l->text()};
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return {b->text()};
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return {t->toPlainText()};
    if (auto* t = qobject_cast<QTextEdit*>(w)) return {t->toPlainText()};
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return {s->text()};
    QStringList texts;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        if (c->isEditable()) texts << c->currentText();
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i) texts << l->item(i)->text();
    } else if (const QVariant text = w->property("text"); text.typeId() == QMetaType::QString) {
        texts << text.toString();  // a surface that draws its text declares it (a plot's legend)
    }
    return texts;
}

bool IsWindowForTheUser(QWidget* w) {
    if (!w->isVisible() || w->objectName().isEmpty()) return false;
    if (qobject_cast<QMenu*>(w) != nullptr) return false;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || type == Qt::SplashScreen) return false;
    return FindForm(w->objectName()) == w;
}

std::vector<QWidget*> VisibleWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (IsWindowForTheUser(w)) windows.push_back(w);
    }
    // The toolkit keeps its windows unordered: by name, so every run sees them in one order.
    std::sort(windows.begin(), windows.end(),
              [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
    return windows;
}

// Instants for the fixed clock: ordinary days and the ends of the almanac's calendar.
const QStringList& ClockInstants() {
    static const QStringList instants = {
        QStringLiteral("06-21-2024 12:00:00"), QStringLiteral("03-01-2027 06:30:00"),
        QStringLiteral("04-10-1987 19:21:00"), QStringLiteral("02-29-2024 23:59:30"),
        QStringLiteral("01-01-1950 00:00:00"), QStringLiteral("12-31-2049 23:59:59"),
    };
    return instants;
}

// Texts of 10,000 characters, as COUNT and TEXT of a paste.
struct LongText {
    int count;
    const char16_t* text;
};
constexpr LongText kLongTexts[] = {{10000, u"9"}, {1000, u"1234567890"}, {2500, u"\u03a9-.1"}, {5000, u"e9"}};

}  // namespace

QStringList ForbiddenWords(const QString& text) {
    QStringList found;
    for (const std::string& word : kw::ForbiddenWords(text.toStdString())) found << QString::fromStdString(word);
    return found;
}

QString UnexplainedForbiddenWord(const QString& text, const QStringList& userTexts) {
    const std::string shown = text.toStdString();
    const std::vector<kw::ForbiddenWord> words = kw::ForbiddenWordsAt(shown);
    if (words.empty()) return QString();
    // The stretches of the text that are copies of a user text with a forbidden word in it.
    std::vector<std::pair<std::size_t, std::size_t>> copies;
    for (const QString& userText : userTexts) {
        const std::string user = userText.toStdString();
        if (user.empty() || !kw::ShowsForbiddenWord(user)) continue;
        for (std::size_t at = shown.find(user); at != std::string::npos; at = shown.find(user, at + 1)) {
            copies.emplace_back(at, at + user.size());
        }
    }
    for (const kw::ForbiddenWord& w : words) {
        const bool copied = std::any_of(copies.begin(), copies.end(),
                                        [&w](const auto& c) { return c.first <= w.at && w.at + w.size <= c.second; });
        if (!copied) return QString::fromStdString(w.word);
    }
    return QString();
}

void UserTexts::record(const QString& form, const QString& control, const QString& text) {
    last[form + u'.' + control] = text;
    QStringList& texts = ever[form];
    if (kw::ShowsForbiddenWord(text.toStdString()) && !texts.contains(text) && texts.size() < 1000) texts << text;
}

namespace {

// A forbidden word alone, with its sign, as number formatting writes it: all small or all capital.
bool IsFormattedAlone(QString text) {
    text = text.trimmed();
    if (text.startsWith(u'-') || text.startsWith(u'+')) text.remove(0, 1);
    if (text == QStringLiteral("2147483648")) return true;
    const QString lower = text.toLower();
    if (lower != u"nan" && lower != u"inf" && lower != u"infinity") return false;
    return text == lower || text == text.toUpper();
}

}  // namespace

QStringList ExplainingUserTexts(const UserTexts& user, const QString& form) {
    QStringList texts;
    for (const auto& [where, text] : user.last) {
        const qsizetype dot = where.indexOf(u'.');
        if (dot <= 0 || (!form.isEmpty() && where.left(dot) != form)) continue;
        QWidget* window = FindForm(where.left(dot));
        if (window == nullptr || !window->isVisible()) continue;
        QWidget* box = window->findChild<QWidget*>(where.mid(dot + 1));
        if (box != nullptr && TextOf(box) == text) texts << text;
    }
    for (const auto& [window, ever] : user.ever) {
        if (!form.isEmpty() && window != form) continue;
        for (const QString& text : ever) {
            if (!IsFormattedAlone(text)) texts << text;
        }
    }
    return texts;
}

std::vector<ForbiddenText> FindForbiddenTexts(const UserTexts& user) {
    std::vector<ForbiddenText> hits;
    for (QWidget* window : VisibleWindows()) {
        const QString form = window->objectName();
        const QStringList own = ExplainingUserTexts(user, form);
        if (const QString word = UnexplainedForbiddenWord(window->windowTitle(), own); !word.isEmpty()) {
            hits.push_back({form, word, window->windowTitle()});
        }
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != window) continue;
            const QString name = w->objectName().isEmpty()
                                     ? u'<' + QString::fromLatin1(w->metaObject()->className()) + u'>'
                                     : w->objectName();
            const QString where = form + u'.' + name;
            for (const QString& text : ShownTexts(w)) {
                if (const QString word = UnexplainedForbiddenWord(text, own); !word.isEmpty()) {
                    hits.push_back({where, word, text});
                    break;
                }
            }
        }
    }
    return hits;
}

const std::vector<QString>& MonkeyTexts() {
    static const char16_t* const kTexts[] = {
        // Hostile: empty (a click alone, or everything deleted), signs and points alone, numbers at
        // and beyond the ends of the double, words for non-numbers, the old hexadecimal and octal
        // forms, integers just beyond 16 and 32 bits. The words come in letter cases that number
        // formatting never writes ("Inf", not "inf"; the readers take every case alike), so the
        // program showing the user's text again is told from a value of its own.
        u"", u"\b", u"-", u".", u"+", u"1e308", u"-1e308", u"1e-320", u"1e400", u"-1e400", u"NaN", u"nAn", u"Inf",
        u"-Inf", u"iNf", u"Infinity", u"1.#INF", u"&H7FFF", u"&HFFFF", u"&O777", u"1d5", u"1e38", u"3.5e38",
        u"32767", u"32768", u"-32769", u"65536", u"2147483648", u"-2147483649", u"4294967296", u"9999999999",
        u"0x10", u"1,5", u" 12 ", u"--5", u"1.2.3", u"12:61:99", u"13-45-2024",
        // Control characters (Escape and Delete arrive as their keys) and keys that move on.
        u"\x01\x02", u"\x1b", u"\x7f", u"12\b\b\b", u"\t", u"5\r", u"\n", u"7\t8\t9",
        // Letters and digits beyond Latin-1.
        u"\u03a9\u03bc\u03ad\u03b3\u03b1", u"\u6771\u4eac", u"\u011e\u011f", u"\U0001F9ED", u"\u0661\u0662\u0663",
        u"\uff15", u"\u22125" /* minus sign, 5 */, u"\u00bd",
        // Ordinary values, so commands run through to their results.
        u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"10", u"12", u"15", u"23", u"24", u"30", u"45", u"59", u"60",
        u"89", u"90", u"91", u"100", u"180", u"181", u"270", u"359", u"360", u"1000", u"1949", u"1950", u"1987",
        u"2000", u"2024", u"2049", u"2050", u"-1", u"-90", u"0.5", u"12.5", u"-5",
    };
    static const std::vector<QString> texts = [] {
        std::vector<QString> all;
        for (const char16_t* t : kTexts) all.push_back(QString::fromUtf16(t));
        return all;
    }();
    return texts;
}

Monkey::Monkey(quint64 seed, int steps, QWidget* mainWindow)
    : rng_(seed), steps_(steps), mainWindow_(mainWindow), startFolder_(QDir::currentPath()) {
    if (mainWindow != nullptr) plan_ = menuEntries(mainWindow);
    std::shuffle(plan_.begin(), plan_.end(), rng_);
}

std::size_t Monkey::pick(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }

bool Monkey::chance(int percent) { return static_cast<int>(rng_() % 100) < percent; }

QStringList Monkey::prologue() {
    return {QStringLiteral("clock ") + ClockInstants()[static_cast<qsizetype>(pick(ClockInstants().size()))],
            QStringLiteral("watch texts")};
}

std::vector<Monkey::MenuPath> Monkey::menuEntries(QWidget* window) const {
    std::vector<MenuPath> entries;
    QMenuBar* bar = MenuBarOf(window);
    if (bar == nullptr) return entries;
    const QString form = window == mainWindow_ ? QString() : window->objectName();
    std::function<void(const QList<QAction*>&, QStringList)> walk = [&](const QList<QAction*>& actions,
                                                                        const QStringList& above) {
        for (QAction* a : actions) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
            const QString caption = StripAmpersands(a->text());
            // Only what a script can name again: a caption of its own, without the path's sign.
            if (caption.isEmpty() || caption != caption.trimmed() || caption.contains(u'>')) continue;
            QStringList path = above;
            path << caption;
            if (a->menu() != nullptr) {
                walk(a->menu()->actions(), path);
                continue;
            }
            if (IsLeftAlone(caption)) continue;
            QString why;
            if (FindMenuEntry(mainWindow_, form, path, nullptr, nullptr, &why) != a) continue;
            entries.push_back({form, path});
        }
    };
    walk(bar->actions(), {});
    return entries;
}

QString Monkey::menuLine(const MenuPath& path) const {
    return QStringLiteral("menu ") + (path.form.isEmpty() ? QString() : path.form + QStringLiteral(": ")) +
           path.captions.join(QStringLiteral(" > "));
}

std::vector<QWidget*> Monkey::windowsNow() {
    std::vector<QWidget*> windows = VisibleWindows();
    QStringList visible;
    for (QWidget* w : windows) {
        visible << w->objectName();
        // A window that shows (again) is the newest.
        if (!lastVisible_.contains(w->objectName())) {
            seenWindows_.removeAll(w->objectName());
            seenWindows_ << w->objectName();
        }
    }
    lastVisible_ = visible;
    return windows;
}

QString Monkey::textStep(const QString& target) {
    const int kind = static_cast<int>(pick(100));
    if (kind < 6) {
        const LongText& t = kLongTexts[pick(std::size(kLongTexts))];
        return QStringLiteral("paste %1 %2 %3").arg(target).arg(t.count).arg(Escape(QString::fromUtf16(t.text)));
    }
    QString text;
    if (kind < 10) {
        // 200 digits, now and then signed or with a point.
        for (int i = 0; i < 200; ++i) text += QChar(u'0' + static_cast<char16_t>(pick(10)));
        if (chance(30)) text.prepend(u'-');
        if (chance(30)) text.insert(static_cast<qsizetype>(1 + pick(150)), u'.');
    } else {
        text = MonkeyTexts()[pick(MonkeyTexts().size())];
    }
    if (kind >= 10 && kind < 20) return QStringLiteral("paste %1 1 %2").arg(target, Escape(text));
    // Now and then the text goes on with Enter or Tab, as a user moves on.
    if (chance(8)) text += u'\n';
    else if (chance(8)) text += u'\t';
    return QStringLiteral("type %1 %2").arg(target, Escape(text));
}

QString Monkey::windowStep(QWidget* window) {
    const QString form = window->objectName();
    struct Choice {
        int weight;
        QString line;        // a finished line, or
        QString textTarget;  // a box to type into
    };
    std::vector<Choice> choices;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !Usable(w) || !Addressable(window, w)) continue;
        const QString target = form + u'.' + w->objectName();
        if (IsEditable(w) && qobject_cast<QComboBox*>(w) == nullptr) {
            choices.push_back({3, QString(), target});
        } else if (qobject_cast<kwui::ClickableLabel*>(w) != nullptr) {
            choices.push_back({2, QStringLiteral("click ") + target, QString()});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (IsLeftAlone(StripAmpersands(b->text()))) continue;
            choices.push_back({2, QStringLiteral("click ") + target, QString()});
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            std::vector<int> rows;
            for (int r = 0; r < list->count(); ++r) {
                // A folder list leads nowhere outside the run's working folder: the rest of the
                // file system differs from machine to machine.
                const QString item = list->item(r)->text();
                const QString folder = list->item(0)->text();
                if (r > 0 && QDir::isAbsolutePath(folder) && QDir(folder).exists()) {
                    const QString into = QDir::cleanPath(QDir(folder).absoluteFilePath(item));
                    if (into != startFolder_ && !into.startsWith(startFolder_ + u'/')) continue;
                }
                rows.push_back(r);
            }
            if (!rows.empty()) {
                const int row = rows[pick(rows.size())];
                choices.push_back({1, QStringLiteral("select %1 %2").arg(target).arg(row), QString()});
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The drives of the log book's dialog are the machine's own.
            const bool drives = form == QStringLiteral("LoadForm") && w->objectName() == QStringLiteral("Drive1");
            if (combo->count() == 0 || drives) continue;
            const std::size_t row = pick(static_cast<std::size_t>(combo->count()));
            choices.push_back({1, QStringLiteral("select %1 %2").arg(target).arg(row), QString()});
        }
    }
    if (window != mainWindow_) {
        for (const MenuPath& entry : menuEntries(window)) choices.push_back({1, menuLine(entry), QString()});
    }
    // A drawing surface takes clicks anywhere on it (the sky map names what lies there).
    QString why;
    if (QWidget* surface = FindDrawingSurface(form, &why); surface != nullptr && surface->isEnabled()) {
        const QSizeF units = surface->property(kwui::kDrawingUnitsProperty).toSizeF();
        const double x = static_cast<double>(pick(static_cast<std::size_t>(units.width() * 10))) / 10.0;
        const double y = static_cast<double>(pick(static_cast<std::size_t>(units.height() * 10))) / 10.0;
        choices.push_back({3, QStringLiteral("clickunits %1 %2 %3").arg(form).arg(x).arg(y), QString()});
    }
    if (choices.empty()) return QString();
    if (window != mainWindow_ && chance(2)) return QStringLiteral("close ") + form;
    int total = 0;
    for (const Choice& c : choices) total += c.weight;
    int at = static_cast<int>(pick(static_cast<std::size_t>(total)));
    for (const Choice& c : choices) {
        if (at < c.weight) return c.textTarget.isEmpty() ? c.line : textStep(c.textTarget);
        at -= c.weight;
    }
    return QString();
}

QString Monkey::next() {
    const std::vector<QWidget*> windows = windowsNow();
    const int step = done_++;
    // Every entry of the main menu opens once, spread over the run.
    while (planned_ < plan_.size() && !mainWindow_.isNull() &&
           static_cast<long long>(step) * static_cast<long long>(plan_.size()) >=
               static_cast<long long>(planned_) * steps_) {
        const MenuPath& entry = plan_[planned_++];
        QString why;
        QAction* a = FindMenuEntry(mainWindow_, QString(), entry.captions, nullptr, nullptr, &why);
        if (a != nullptr && a->isEnabled()) return menuLine(entry);
    }
    if (pick(300) == 0) return QStringLiteral("wait 1100");  // the clocks' timers tick
    if (!mainWindow_.isNull() && chance(3)) {
        const std::vector<MenuPath> entries = menuEntries(mainWindow_);
        if (!entries.empty()) return menuLine(entries[pick(entries.size())]);
    }
    // Most often the window that showed last, as a user works in the screen just opened.
    QWidget* newest = nullptr;
    for (qsizetype i = seenWindows_.size() - 1; i >= 0 && newest == nullptr; --i) {
        for (QWidget* w : windows) {
            if (w->objectName() == seenWindows_[i] && w != mainWindow_) newest = w;
        }
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        QWidget* window = windows.empty() ? nullptr : windows[pick(windows.size())];
        if (newest != nullptr && chance(60)) window = newest;
        if (window == nullptr) break;
        const QString line = windowStep(window);
        if (!line.isEmpty()) return line;
    }
    if (!mainWindow_.isNull()) {
        const std::vector<MenuPath> entries = menuEntries(mainWindow_);
        if (!entries.empty()) return menuLine(entries[pick(entries.size())]);
    }
    return QStringLiteral("wait 10");
}

}  // namespace kwscript

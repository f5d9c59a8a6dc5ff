#include "keelwright/shell/log_book_screen.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QKeySequence>
#include <QShowEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTextDocument>

#include "common/core/file_replace.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/feedback.h"
#include "common/ui/look.h"
#include "keelwright/shell/log_files.h"
#include "keelwright/shell/log_text.h"

namespace keelwright {
namespace {

// Shared by every opening of the editor for the whole run; only Cut fills it and only Paste reads it.
QString& CutBuffer() {
    static QString buffer;
    return buffer;
}

void FileError(QWidget* parent, const QString& title, const QString& text) {
    kwui::ShowMessage(parent, kwui::MessageIcon::Exclamation, title, text);
}

// The directory list acts on a single click; the second click of a double click is no second choice
// (the list has changed under it, and it would go on into another folder).
class IgnoreDoubleClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonDblClick; }
};

void PrepareDialog(QDialog* dialog, const QString& name, const QString& caption) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setModal(false);
    kwui::ApplyLook(dialog, kwui::Look::CyanWindow);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

LoadLogDialog::LoadLogDialog(QWidget* parent) : QDialog(parent) {
    PrepareDialog(this, QStringLiteral("LoadForm"), QStringLiteral("Open Log File"));
    auto* grid = new QGridLayout(this);
    drive1_ = new QComboBox(this);
    drive1_->setObjectName("Drive1");
    kwui::ApplyLook(drive1_, kwui::Look::Choice);
    dir1_ = kwui::MakeList(this, "Dir1");
    file1_ = kwui::MakeList(this, "File1");
    auto* ok = kwui::MakeButton(this, "OKButton", "OK");
    auto* cancel = kwui::MakeButton(this, "CancelButton", "Cancel");
    ok->setDefault(true);
    grid->addWidget(drive1_, 0, 0);
    grid->addWidget(dir1_, 1, 0);
    grid->addWidget(file1_, 0, 1, 2, 1);
    grid->addWidget(ok, 2, 0);
    grid->addWidget(cancel, 2, 1);
    // Room for ordinary log names beside the folders.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    // A fixed dialog border: the window manager is not asked for one, the size is simply fixed.
    setFixedSize(600, 340);

    // This platform has no drive letters: the drives are the mounted file systems.
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && !roots.contains(volume.rootPath())) roots << volume.rootPath();
    }
    roots.sort();
    drive1_->addItems(roots);
    const QString current = QDir::currentPath();
    driveIndex_ = drive1_->findText(QStorageInfo(current).rootPath());
    drive1_->setCurrentIndex(driveIndex_);
    showDirectory(current);

    connect(drive1_, &QComboBox::activated, this, &LoadLogDialog::chooseDrive);
    connect(dir1_, &QListWidget::itemClicked, this, &LoadLogDialog::chooseDirectory);
    dir1_->viewport()->installEventFilter(new IgnoreDoubleClick(dir1_));
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(ok, &QPushButton::clicked, this, &LoadLogDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &LoadLogDialog::reject);
}

void LoadLogDialog::chooseDrive(int index) {
    const QString root = drive1_->itemText(index);
    // The drive's current directory: the one in use when it holds it, else its root.
    QString target = root;
    if (QStorageInfo(directory_).rootPath() == root) target = directory_;
    const QDir dir(target);
    if (index < 0 || !dir.exists() || !dir.isReadable() || !QStorageInfo(target).isReady()) {
        FileError(this, QStringLiteral("File Error"), QStringLiteral("Disk Drive is not Ready"));
        drive1_->setCurrentIndex(driveIndex_);
        return;
    }
    driveIndex_ = index;
    showDirectory(target);
}

void LoadLogDialog::showDirectory(const QString& path) {
    directory_ = QDir(path).absolutePath();
    dir1_->clear();
    // The directory itself first (selected), then its parent, then its subdirectories.
    dir1_->addItem(directory_);
    if (!QDir(directory_).isRoot()) dir1_->addItem(QStringLiteral(".."));
    const QStringList subdirs = QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    dir1_->addItems(subdirs);
    dir1_->setCurrentRow(0);
    file1_->clear();
    listFiles();
}

void LoadLogDialog::listFiles() {
    // Keeps the chosen file chosen when it is still there.
    QListWidgetItem* current = file1_->currentItem();
    const QByteArray chosen = current != nullptr && current->isSelected() ? current->data(Qt::UserRole).toByteArray() : QByteArray();
    file1_->clear();
    // Every name as the file system holds it; the list shows it as the file system decodes it.
    for (const std::string& name : LogFileNames(QFile::encodeName(directory_).toStdString())) {
        const QByteArray raw = QByteArray::fromStdString(name);
        auto* item = new QListWidgetItem(QFile::decodeName(raw), file1_);
        item->setData(Qt::UserRole, raw);
        if (!chosen.isEmpty() && raw == chosen) file1_->setCurrentItem(item);
    }
}

void LoadLogDialog::showEvent(QShowEvent* event) {
    // Logs saved since the dialog was last shown appear in the list.
    listFiles();
    QDialog::showEvent(event);
}

void LoadLogDialog::chooseDirectory(QListWidgetItem* item) {
    if (item == nullptr || dir1_->row(item) == 0) return;
    const QString target = QDir(directory_).absoluteFilePath(item->text());
    if (!QDir(target).isReadable()) {
        FileError(this, QStringLiteral("File Error"), QStringLiteral("Disk Drive is not Ready"));
        dir1_->setCurrentRow(0);
        return;
    }
    showDirectory(QDir::cleanPath(target));
}

void LoadLogDialog::accept() {
    QListWidgetItem* selected = file1_->currentItem();
    if (selected == nullptr || !selected->isSelected()) {
        FileError(this, QStringLiteral("File Error"), QStringLiteral("Log File Not Found"));
        return;
    }
    QByteArray path = QFile::encodeName(directory_);
    if (!path.endsWith('/')) path += '/';
    path += selected->data(Qt::UserRole).toByteArray();
    const std::optional<std::string> content = ReadLogFile(path.toStdString());
    if (!content) {
        FileError(this, QStringLiteral("File Error"), QStringLiteral("Log File Not Found"));
        return;
    }
    const QByteArray bytes = QByteArray::fromStdString(*content);
    if (editor_.isNull() && openEditor_) editor_ = openEditor_();
    if (editor_.isNull()) {
        FileError(this, QStringLiteral("File Error"), QStringLiteral("Log File Not Found"));
        return;
    }
    // The log in the editor is not lost under the one opened.
    if (!editor_->offerToSave(false)) return;
    editor_->setLog(bytes, path);
    hide();
}

void LoadLogDialog::reject() { hide(); }

// ---------------------------------------------------------------------------------------------------

SaveLogDialog::SaveLogDialog(QWidget* parent) : QDialog(parent) {
    // A title and the folder a bare name is saved in, so the navigator knows where the log goes.
    PrepareDialog(this, QStringLiteral("SaveForm"), QStringLiteral("Save Log File"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(kwui::MakeLabel(this, "Label1", "Save File As:"), 0, 0, 1, 2);
    filenameBox_ = new kwui::EntryBox(this, "FilenameBox", QStringLiteral(".log"), false);
    filenameBox_->setKeptEnding(QStringLiteral(".log"));
    filenameBox_->setReadsNumber(false);
    grid->addWidget(filenameBox_, 1, 0, 1, 2);
    folder_ = kwui::MakeLabel(this, "FolderLabel", QString());
    folder_->setTextFormat(Qt::PlainText);
    folder_->setWordWrap(true);
    grid->addWidget(folder_, 2, 0, 1, 2);
    auto* ok = kwui::MakeButton(this, "OKButton", "OK");
    auto* cancel = kwui::MakeButton(this, "CancelButton", "Cancel");
    ok->setDefault(true);
    grid->addWidget(ok, 3, 0);
    grid->addWidget(cancel, 3, 1);
    connect(ok, &QPushButton::clicked, this, &SaveLogDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &SaveLogDialog::reject);
    setFixedWidth(qMax(sizeHint().width(), 420));
    folder_->setText(QStringLiteral("In the folder ") + QDir::toNativeSeparators(QDir::currentPath()));
    setFixedHeight(heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
}

void SaveLogDialog::accept() {
    const QString title = QStringLiteral("Editor");
    const QString error = QStringLiteral("File Error");
    if (editor_.isNull()) {
        // No editor is open, so there is no text to save; an existing file is left alone.
        FileError(this, title, error);
        hide();
        return;
    }
    const QByteArray bytes = editor_->logBytes();
    // The new text goes to a temporary file that replaces the old one only when complete, so a
    // failed save never destroys an existing log. A save that fails at any step says so twice, as a
    // name that cannot be created does (once for the creation, once for the write).
    const QString name = filenameBox_->text();
    if (name.isEmpty()) {
        FileError(this, title, error);
        FileError(this, title, error);
        hide();
        return;
    }
    const QByteArray path = QFile::encodeName(name);
    try {
        kw::ReplaceFileContent(path.toStdString(),
                               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const kw::FileWriteError&) {
        FileError(this, title, error);
        FileError(this, title, error);
        editor_->saveAsCancelled();
        hide();
        return;
    }
    hide();
    editor_->savedAs(QFile::encodeName(QFileInfo(name).absoluteFilePath()));
}

void SaveLogDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    folder_->setText(QStringLiteral("In the folder ") + QDir::toNativeSeparators(QDir::currentPath()));
    // Typing a name goes before the extension: "passage1" gives "passage1.log".
    const QString name = filenameBox_->text();
    filenameBox_->deselect();
    filenameBox_->setCursorPosition(name.endsWith(QStringLiteral(".log")) ? name.size() - 4 : name.size());
}

void SaveLogDialog::reject() {
    if (!editor_.isNull()) editor_->saveAsCancelled();
    hide();
}

// ---------------------------------------------------------------------------------------------------

LogEditor::LogEditor(LoadLogDialog* load, SaveLogDialog* save, QWidget* parent) : QMainWindow(parent) {
    kwui::PrepareScreen(this, QStringLiteral("Form15"), QStringLiteral("Log File Contents"), kwui::Look::CyanWindow);
    padText_ = new QPlainTextEdit(this);
    padText_->setObjectName("PadText");
    padText_->setFont(kwui::StandardFont());
    padText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    kwui::ApplyColours(padText_, kwui::Look::Page);
    setCentralWidget(padText_);
    resize(520, 360);

    auto named = [](QAction* a, const char* name) {
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* loadItem = named(file->addAction(QStringLiteral("&Open File...")), "LoadItem");
    // Saves to the file last opened or saved, without a question.
    QAction* saveLogItem = named(file->addAction(QStringLiteral("Sa&ve")), "SaveLogItem");
    saveLogItem->setShortcut(QKeySequence::Save);
    QAction* saveItem = named(file->addAction(QStringLiteral("&Save File As...")), "SaveItem");
    QAction* retomenu = named(file->addAction(QStringLiteral("&Return to Menu")), "retomenu");
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    cutItem_ = named(edit->addAction(QStringLiteral("&Cut")), "CutItem");
    pasteItem_ = named(edit->addAction(QStringLiteral("&Paste")), "PasteItem");
    clearItem_ = named(edit->addAction(QStringLiteral("Clear &All")), "ClearItem");
    clip_ = named(edit->addAction(QStringLiteral("C&opy to Clipboard")), "clip");
    for (QAction* a : {cutItem_, pasteItem_, clearItem_, clip_}) a->setEnabled(false);

    if (load != nullptr) load->setEditor(this);
    if (save != nullptr) save->setEditor(this);
    saveDialog_ = save;
    QPointer<LoadLogDialog> loadDialog(load);
    connect(loadItem, &QAction::triggered, this, [loadDialog, this] {
        if (loadDialog.isNull()) return;
        loadDialog->setEditor(this);
        loadDialog->show();
        loadDialog->raise();
        loadDialog->activateWindow();
    });
    connect(saveItem, &QAction::triggered, this, &LogEditor::showSaveDialog);
    connect(saveLogItem, &QAction::triggered, this, [this] { this->save(); });
    connect(retomenu, &QAction::triggered, this, [this] {
        // The question comes before the busy pointer of the unloading.
        if (!offerToSave(true)) return;
        asked_ = true;
        kwui::CloseScreen(this);
        asked_ = false;
    });
    connect(cutItem_, &QAction::triggered, this, &LogEditor::cut);
    connect(pasteItem_, &QAction::triggered, this, &LogEditor::paste);
    connect(clearItem_, &QAction::triggered, this, &LogEditor::clearAll);
    connect(clip_, &QAction::triggered, this, &LogEditor::copyToClipboard);
    connect(padText_, &QPlainTextEdit::textChanged, this, [this] {
        for (QAction* a : {cutItem_, clearItem_, clip_}) a->setEnabled(true);
    });
}

void LogEditor::setLog(const QByteArray& bytes, const QByteArray& path) {
    const std::u16string text = LogTextFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    padText_->clear();  // the old text is not laid out again under the new wrapping
    padText_->setWordWrapMode(LongestUnbrokenRun(text) > kLongestWordWrapped ? QTextOption::WrapAnywhere
                                                                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
    padText_->setPlainText(QString::fromStdU16String(text));
    padText_->document()->setModified(false);
    if (!path.isEmpty()) filePath_ = path;
}

bool LogEditor::hasUnsavedChanges() const {
    // A text never saved that is empty again has nothing to lose.
    if (filePath_.isEmpty() && padText_->document()->isEmpty()) return false;
    return padText_->document()->isModified();
}

void LogEditor::savedAs(const QByteArray& path) {
    filePath_ = path;
    padText_->document()->setModified(false);
    if (closeAfterSave_) {
        closeAfterSave_ = false;
        close();
    }
}

void LogEditor::showSaveDialog() {
    if (saveDialog_.isNull()) return;
    saveDialog_->setEditor(this);
    saveDialog_->show();
    saveDialog_->raise();
    saveDialog_->activateWindow();
}

bool LogEditor::save() {
    if (filePath_.isEmpty()) {
        showSaveDialog();
        return false;
    }
    const QByteArray bytes = logBytes();
    try {
        kw::ReplaceFileContent(filePath_.toStdString(),
                               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const kw::FileWriteError& e) {
        FileError(this, QStringLiteral("Editor"),
                  QStringLiteral("The log could not be saved in %1 (%2). The file is as it was.")
                      .arg(QFile::decodeName(filePath_), QString::fromStdString(e.what())));
        return false;
    }
    padText_->document()->setModified(false);
    return true;
}

bool LogEditor::offerToSave(bool closing) {
    if (!hasUnsavedChanges()) return true;
    const int answer = kwui::AskQuestion(this, windowTitle(), QStringLiteral("Save changes to the log?"),
                                         {QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")});
    if (answer == 1) return true;
    if (answer != 0) return false;
    if (filePath_.isEmpty()) {
        closeAfterSave_ = closing;
        showSaveDialog();
        return false;
    }
    return save();
}

void LogEditor::closeEvent(QCloseEvent* event) {
    if (!asked_ && !offerToSave(true)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

QString LogEditor::rawText() const {
    // The raw text keeps no-break spaces, which the plain text turns into blanks.
    return padText_->document()->toRawText();
}

QByteArray LogEditor::logBytes() const {
    const std::string bytes = LogFileBytes(rawText().toStdU16String());
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void LogEditor::cut() {
    QTextCursor cursor = padText_->textCursor();
    // The editor shows line ends as paragraph separators; the buffer keeps them as line feeds.
    CutBuffer() = cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    cursor.removeSelectedText();
    padText_->setTextCursor(cursor);
    pasteItem_->setEnabled(true);
    padText_->setFocus(Qt::OtherFocusReason);
}

void LogEditor::paste() { padText_->insertPlainText(CutBuffer()); }

void LogEditor::clearAll() {
    padText_->clear();
    padText_->setFocus(Qt::OtherFocusReason);
}

void LogEditor::copyToClipboard() {
    kwui::BusyPointer busy;
    QGuiApplication::clipboard()->setText(rawText().replace(QChar::ParagraphSeparator, u'\n'));
}

}  // namespace keelwright

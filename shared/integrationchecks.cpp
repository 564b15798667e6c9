#include "integrationchecks_p.h"

#include "glibhandles_p.h"
#include "libappimage_p.h"
#include "outsidefiles.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <string>

namespace {

const char DESKTOP_ENTRY_GROUP[] = "Desktop Entry";

bool isControlCharacter(QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f);
}

// The name with its control characters made visible, for a message.
QString visibleName(const QString& path) {
    QString shown;
    for (const QChar c : path) {
        if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (isControlCharacter(c))
            shown += QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        else
            shown += c;
    }
    return shown;
}

// The main desktop entry of the payload as libappimage picks it (the first "*.desktop" at
// the top level), at most limit + 1 bytes of it. Nothing when there is none or the
// AppImage cannot be read.
std::optional<std::string> readEmbeddedDesktopEntry(const QString& pathToAppImage, std::size_t limit) {
    if (!isRegularFile(pathToAppImage))
        return std::nullopt;
    char* rawContent = nullptr;
    std::size_t size = 0;
    if (!libappimage::readMainDesktopEntry(QFile::encodeName(pathToAppImage).constData(), limit, &rawContent, &size))
        return std::nullopt;
    const MallocString content(rawContent);
    return std::string(content.get(), size);
}

bool hasCommand(GKeyFile* entry, const char* group) {
    const auto exec = keyFileString(entry, group, "Exec");
    return exec != nullptr && !QString::fromUtf8(exec.get()).trimmed().isEmpty();
}

} // namespace

std::optional<QString> fileNameProblem(const QString& pathToAppImage) {
    // Desktop entries hold one value per line: libappimage would write such a name raw into
    // "Exec" and "TryExec", and the entry would be broken for good.
    if (std::any_of(pathToAppImage.begin(), pathToAppImage.end(), isControlCharacter)) {
        return QObject::tr("The file name contains a control character (such as a line break), which a desktop "
                           "entry cannot hold:\n%1\nPlease rename the file.")
            .arg(visibleName(pathToAppImage));
    }

    // Bytes that are not UTF-8 were replaced when the name was read, so the name no longer
    // leads to the file.
    if (pathToAppImage.contains(QChar::ReplacementCharacter) && !QFileInfo(pathToAppImage).exists()) {
        return QObject::tr("The file name is not valid UTF-8:\n%1\nPlease rename the file.").arg(pathToAppImage);
    }

    return std::nullopt;
}

std::optional<QString> embeddedDesktopEntryProblem(const QString& pathToAppImage) {
    const auto content = readEmbeddedDesktopEntry(pathToAppImage, MAX_DESKTOP_ENTRY_SIZE);
    if (!content.has_value())
        return std::nullopt;

    if (content->size() > static_cast<std::size_t>(MAX_DESKTOP_ENTRY_SIZE)) {
        return QObject::tr("The AppImage's desktop entry is larger than %1 KiB and cannot be integrated.")
            .arg(MAX_DESKTOP_ENTRY_SIZE / 1024);
    }

    const auto entry = makeKeyFile();
    if (!g_key_file_load_from_data(entry.get(), content->data(), content->size(), G_KEY_FILE_NONE, nullptr))
        return std::nullopt;

    // libappimage rewrites every command it finds and fails badly on one that is empty, or
    // on an action the entry lists but does not define.
    if (!hasCommand(entry.get(), DESKTOP_ENTRY_GROUP)) {
        return QObject::tr("The AppImage's desktop entry has no command to run (\"Exec\") and cannot be "
                           "integrated.");
    }
    const auto actions = keyFileString(entry.get(), DESKTOP_ENTRY_GROUP, "Actions");
    const auto actionList =
        actions != nullptr ? QString::fromUtf8(actions.get()).split(';', Qt::SkipEmptyParts) : QStringList();
    for (const auto& action : actionList) {
        const auto group = QByteArray("Desktop Action ") + action.toUtf8();
        if (!hasCommand(entry.get(), group.constData())) {
            return QObject::tr("The action \"%1\" of the AppImage's desktop entry has no command to run (\"Exec\") "
                               "and cannot be integrated.")
                .arg(action);
        }
    }

    return std::nullopt;
}

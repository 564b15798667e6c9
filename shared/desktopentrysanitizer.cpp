// The key table follows the Desktop Entry Specification (version 1.4, which Debian's
// desktop-file-validate knows), the categories and their related main categories the Desktop
// Menu Specification, the desktop names its registry.

#include "desktopentrysanitizer_p.h"

#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Builds a cleaned copy of an AppImage's desktop entry by admitting only known or well-formed
// parts into an empty key file. sanitizedDesktopEntry hands the entry to a temporary Sanitizer,
// whose run refuses it outright for a foreign "Type" or an unreadable "Exec" and otherwise copies
// it group by group. For each key, the tables give a KeyType and sanitizedValue checks or rewrites
// the value accordingly; a bad value costs the entry that key, not its installation. After
// copying, run supplies a missing type or name and settles keys that depend on each other. The
// entry passed in is only read.
const char DESKTOP_ENTRY_GROUP[] = "Desktop Entry";
// The trailing space belongs to the prefix: run cuts off this many characters to get the bare
// action name, so "Desktop Action new-window" gives "new-window", which can be looked up in the
// completed actions.
const QString ACTION_GROUP_PREFIX = QStringLiteral("Desktop Action ");

// Chosen per key by the tables below, the kind decides which check sanitizedValue applies. It also
// decides how copyGroup writes the result: String, AbsolutePath and List values are copied in
// their raw form, the others only when the check left them unchanged.
enum class KeyType {
    String,
    AbsolutePath,
    LocaleString,
    IconString,
    Boolean,
    Version,
    Categories,
    MimeTypes,
    Desktops,
    List,
    Drop
};

// Keys an application's entry may carry, and their types. DBusActivatable needs an entry
// named in reverse-DNS notation, which libappimage's names are not; URL belongs to links.
const QHash<QString, KeyType>& mainGroupKeys() {
    // Lookups are case-sensitive. In the main group, copyGroup drops a key that is not listed here
    // unless its name starts with "X-", so supporting another standard key means adding it with
    // the kind that checks it.
    static const QHash<QString, KeyType> keys{
        {"Type", KeyType::String},
        {"Version", KeyType::Version},
        {"Name", KeyType::LocaleString},
        {"GenericName", KeyType::LocaleString},
        {"NoDisplay", KeyType::Boolean},
        {"Comment", KeyType::LocaleString},
        {"Icon", KeyType::IconString},
        {"Hidden", KeyType::Boolean},
        {"OnlyShowIn", KeyType::Desktops},
        {"NotShowIn", KeyType::Desktops},
        {"TryExec", KeyType::String},
        {"Exec", KeyType::String},
        {"Path", KeyType::AbsolutePath},
        {"Terminal", KeyType::Boolean},
        {"Actions", KeyType::List},
        {"MimeType", KeyType::MimeTypes},
        {"Categories", KeyType::Categories},
        {"Implements", KeyType::List},
        {"Keywords", KeyType::LocaleString},
        {"StartupNotify", KeyType::Boolean},
        {"StartupWMClass", KeyType::String},
        {"PrefersNonDefaultGPU", KeyType::Boolean},
    };
    return keys;
}

// This table must not become empty: copyGroup takes an empty table as the sign of an extension
// group and would then accept every well-formed key.
const QHash<QString, KeyType>& actionGroupKeys() {
    static const QHash<QString, KeyType> keys{
        {"Name", KeyType::LocaleString},
        {"Icon", KeyType::IconString},
        {"Exec", KeyType::String},
    };
    return keys;
}

// Category -> the categories one of which must be present with it (empty: none needed).
const QHash<QString, QStringList>& registeredCategories() {
    // An empty list stands for a category that needs no companion. QHash::value also gives an
    // empty list for a name that is not in the table, so validCategories has to filter unknown
    // names with contains before it looks at needs.
    static const QHash<QString, QStringList> categories = [] {
        QHash<QString, QStringList> table;
        for (const auto* main : {"AudioVideo", "Development", "Education", "Game", "Graphics", "Network", "Office",
                                 "Science", "Settings", "System", "Utility"})
            table.insert(main, {});
        table.insert("Audio", {"AudioVideo"});
        table.insert("Video", {"AudioVideo"});
        // The second column holds alternatives separated by semicolons, of which one is enough:
        // "Email" stays with either "Office" or "Network". An alternative may itself have needs,
        // as "TextTools" does for "Dictionary", which is why validCategories checks in several
        // passes.
        const char* related[][2] = {
            {"Building", "Development"}, {"Debugger", "Development"}, {"IDE", "Development"},
            {"GUIDesigner", "Development"}, {"Profiling", "Development"}, {"RevisionControl", "Development"},
            {"Translation", "Development"}, {"Calendar", "Office"}, {"ContactManagement", "Office"},
            {"Database", "Office;Development;AudioVideo"}, {"Dictionary", "Office;TextTools"}, {"Chart", "Office"},
            {"Email", "Office;Network"}, {"Finance", "Office"}, {"FlowChart", "Office"}, {"PDA", "Office"},
            {"ProjectManagement", "Office;Development"}, {"Presentation", "Office"}, {"Spreadsheet", "Office"},
            {"WordProcessor", "Office"}, {"2DGraphics", "Graphics"}, {"VectorGraphics", "Graphics"},
            {"RasterGraphics", "Graphics"}, {"3DGraphics", "Graphics"}, {"Scanning", "Graphics"},
            {"OCR", "Graphics"}, {"Photography", "Graphics;Office"}, {"Publishing", "Graphics;Office"},
            {"Viewer", "Graphics;Office"}, {"TextTools", "Utility"}, {"DesktopSettings", "Settings"},
            {"HardwareSettings", "Settings"}, {"Printing", "HardwareSettings;Settings"},
            {"PackageManager", "Settings"}, {"Dialup", "Network"}, {"InstantMessaging", "Network"},
            {"Chat", "Network"}, {"IRCClient", "Network"}, {"Feed", "Network"}, {"FileTransfer", "Network"},
            {"HamRadio", "Network;Audio"}, {"News", "Network"}, {"P2P", "Network"}, {"RemoteAccess", "Network"},
            {"Telephony", "Network"}, {"TelephonyTools", "Utility"}, {"VideoConference", "Network"},
            {"WebBrowser", "Network"}, {"WebDevelopment", "Network;Development"}, {"Midi", "AudioVideo;Audio"},
            {"Mixer", "AudioVideo;Audio"}, {"Sequencer", "AudioVideo;Audio"}, {"Tuner", "AudioVideo;Audio"},
            {"TV", "AudioVideo;Video"}, {"AudioVideoEditing", "Audio;Video;AudioVideo"},
            {"Player", "Audio;Video;AudioVideo"}, {"Recorder", "Audio;Video;AudioVideo"},
            {"DiscBurning", "AudioVideo"}, {"ActionGame", "Game"}, {"AdventureGame", "Game"},
            {"ArcadeGame", "Game"}, {"BoardGame", "Game"}, {"BlocksGame", "Game"}, {"CardGame", "Game"},
            {"KidsGame", "Game"}, {"LogicGame", "Game"}, {"RolePlaying", "Game"}, {"Shooter", "Game"},
            {"Simulation", "Game"}, {"SportsGame", "Game"}, {"StrategyGame", "Game"},
            {"Art", "Education;Science"}, {"Construction", "Education;Science"}, {"Music", "AudioVideo;Education"},
            {"Languages", "Education;Science"}, {"ArtificialIntelligence", "Education;Science"},
            {"Astronomy", "Education;Science"}, {"Biology", "Education;Science"}, {"Chemistry", "Education;Science"},
            {"ComputerScience", "Education;Science"}, {"DataVisualization", "Education;Science"},
            {"Economy", "Education;Science"}, {"Electricity", "Education;Science"},
            {"Geography", "Education;Science"}, {"Geology", "Education;Science"},
            {"Geoscience", "Education;Science"}, {"History", "Education;Science"},
            {"Humanities", "Education;Science"}, {"ImageProcessing", "Education;Science"},
            {"Literature", "Education;Science"}, {"Maps", "Education;Science;Utility"},
            {"Math", "Education;Science"}, {"NumericalAnalysis", "Education;Science"},
            {"MedicalSoftware", "Education;Science"}, {"Physics", "Education;Science"},
            {"Robotics", "Education;Science"}, {"Spirituality", "Education;Science;Utility"},
            {"Sports", "Education;Science"}, {"ParallelComputing", "Education;Science"},
            {"Archiving", "Utility"}, {"Compression", "Utility"}, {"Emulator", "System;Game"},
            {"FileTools", "Utility;System"}, {"FileManager", "System;FileTools"}, {"TerminalEmulator", "System"},
            {"Filesystem", "System"}, {"Monitor", "System;Network"}, {"Security", "Settings;System"},
            {"Accessibility", "Settings;Utility"}, {"Calculator", "Utility"}, {"Clock", "Utility"},
            {"TextEditor", "Utility"}, {"KDE", "Qt"}, {"GNOME", "GTK"}, {"XFCE", "GTK"}, {"DDE", "Qt"},
        };
        for (const auto& entry : related)
            table.insert(entry[0], QString(entry[1]).split(';'));
        // These can stand alone, though some satisfy others: "KDE" needs "Qt", and "GNOME" needs
        // "GTK".
        for (const auto* free : {"Amusement", "Electronics", "Engineering", "Documentation", "Adult", "Core", "GTK",
                                 "Qt", "Motif", "Java", "ConsoleOnly"})
            table.insert(free, {});
        return table;
    }();
    return categories;
}

// Names are compared whole and with their case, so "GNOME" is kept in "OnlyShowIn" while "gnome"
// is dropped. Names of the "X-" form do not need to be here; validDesktops admits them separately.
const QSet<QString>& registeredDesktops() {
    static const QSet<QString> desktops{"GNOME", "GNOME-Classic", "GNOME-Flashback", "KDE",  "LXDE",     "LXQt",
                                        "MATE",  "Razor",         "ROX",             "TDE",  "Unity",    "XFCE",
                                        "EDE",   "Cinnamon",      "Pantheon",        "Budgie", "Enlightenment",
                                        "DDE",   "Endless",       "Old"};
    return desktops;
}

// Only the part before the slash is looked up here; validMimeTypes checks the subtype by its
// characters alone, so "x-scheme-handler/http" passes without its subtype being registered.
const QSet<QString>& registeredMediaTypes() {
    static const QSet<QString> types{"application", "audio", "chemical", "font",      "image",     "inode",
                                     "message",     "model", "multipart", "text",     "video",     "x-content",
                                     "x-scheme-handler"};
    return types;
}

// The pattern has to cover the whole text, since anchoredPattern ties it to both ends; without
// that, one permitted character anywhere would let a name through. The expression is built anew on
// each call.
bool matches(const QString& text, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern))).match(text).hasMatch();
}

// At least one character must follow the prefix, so "X-" alone is refused. Extension group names
// are matched in run by a wider pattern that also allows spaces and punctuation.
bool isExtensionName(const QString& item) {
    return matches(item, "X-[A-Za-z0-9-]+");
}

// A key name with its locale, split; nothing when the name is not of the key-file form the
// specification allows.
std::optional<std::pair<QString, QString>> splitKey(const QString& key) {
    // "Name[sr_RS.UTF-8@latin]" splits into "Name" and "sr_RS.UTF-8@latin"; plain "Name" gives an
    // empty locale, which copyGroup reads as the untranslated key. "Name[]" does not match,
    // because a locale needs at least its first part.
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z0-9-]+)(?:\\[([A-Za-z0-9]+(?:_[A-Za-z0-9]+)?(?:\\.[A-Za-z0-9-]+)?(?:@[A-Za-z0-9]+)?)\\])?$"));
    const auto match = pattern.match(key);
    if (!match.hasMatch())
        return std::nullopt;
    return std::make_pair(match.captured(1), match.captured(2));
}

// Empty items vanish, so the usual closing semicolon adds none: "Audio;;Video;" gives "Audio" and
// "Video".
QStringList listItems(const QString& value) {
    return value.split(';', Qt::SkipEmptyParts);
}

// Items of a list value kept by keep, each once; empty when none is left.
template <typename Keep>
QStringList keptItems(const QString& value, Keep keep) {
    // Items stay in the order of their first appearance, which for actions is the order the entry
    // listed them in: "new;open;new" becomes "new", "open" if both are accepted.
    QStringList kept;
    for (const auto& item : listItems(value)) {
        if (!kept.contains(item) && keep(item))
            kept << item;
    }
    return kept;
}

// Each item is followed by a semicolon, the last one included: "Qt" and "Utility" become
// "Qt;Utility;". No items give an empty string instead of a lone semicolon.
QString joinedList(const QStringList& items) {
    return items.isEmpty() ? QString() : items.join(';') + ';';
}

QStringList validCategories(const QString& value) {
    const auto& registered = registeredCategories();
    auto kept = keptItems(value, [&](const QString& item) {
        return isExtensionName(item) || registered.contains(item);
    });
    // An additional category without one of its main categories puts the entry nowhere
    // sensible; dropping it is repeated until what is left holds together.
    for (bool changed = true; changed;) {
        // Take "Printing;HardwareSettings;" without "Settings". In the first pass
        // "HardwareSettings" satisfies "Printing" but is itself removed for want of "Settings";
        // the second pass then removes "Printing", and the third changes nothing. Each repeated
        // pass follows a removal, so the loop ends.
        changed = false;
        // Iterates over a copy, because removeAll changes kept inside the loop. The needs are
        // tested against kept itself, so a removal already counts for the items that follow in the
        // same pass.
        for (const auto& item : QStringList(kept)) {
            const auto needs = registered.value(item);
            if (needs.isEmpty())
                continue;
            const bool satisfied =
                std::any_of(needs.begin(), needs.end(), [&](const QString& need) { return kept.contains(need); });
            if (!satisfied) {
                kept.removeAll(item);
                changed = true;
            }
        }
    }
    return kept;
}

QStringList validMimeTypes(const QString& value) {
    return keptItems(value, [](const QString& item) {
        // A slash at position 0 or a missing one (-1) leaves no type to look up. The subtype may
        // not be empty or hold another slash, so "text/plain" is kept while "text/" and "text/a/b"
        // are dropped.
        const auto slash = item.indexOf('/');
        return slash > 0 && registeredMediaTypes().contains(item.left(slash)) &&
               matches(item.mid(slash + 1), "[A-Za-z0-9!#$&.+^_-]+");
    });
}

QStringList validDesktops(const QString& value) {
    return keptItems(value,
                     [](const QString& item) { return isExtensionName(item) || registeredDesktops().contains(item); });
}

// An absolute path may carry an extension, and whether the file exists is not examined. Otherwise
// the value has to be a theme icon name: "app.png" and "icons/app" are refused, while
// "org.example.App" passes, since its last part is not one of the image extensions.
bool isValidIcon(const QString& value) {
    if (value.startsWith('/'))
        return true;
    if (value.contains('/'))
        return false;
    // An icon name carries no file name extension (Icon Theme Specification).
    return !matches(value, ".*\\.(png|svg|svgz|xpm)");
}

// The numeric forms are rewritten as words, so "Terminal=1" ends up as "Terminal=true". Any other
// spelling, such as "yes" or "True", gives an empty string, on which sanitizedValue drops the key.
QString booleanValue(const QString& value) {
    if (value == "true" || value == "1")
        return QStringLiteral("true");
    if (value == "false" || value == "0")
        return QStringLiteral("false");
    return {};
}

// The group's keys in file order, each once.
QStringList keysOf(GKeyFile* entry, const char* group) {
    // Stays 0 when GLib finds no such group and returns a null array, so the loop is skipped and
    // the result is empty.
    gsize count = 0;
    const std::unique_ptr<gchar*, decltype(&g_strfreev)> keys(g_key_file_get_keys(entry, group, &count, nullptr),
                                                              &g_strfreev);
    QStringList result;
    for (gsize i = 0; i < count; ++i) {
        const auto key = QString::fromUtf8(keys.get()[i]);
        if (!result.contains(key))
            result << key;
    }
    return result;
}

// The groups come in file order, and run copies them in that order, so the cleaned entry keeps the
// original sequence.
QStringList groupsOf(GKeyFile* entry) {
    gsize count = 0;
    const std::unique_ptr<gchar*, decltype(&g_strfreev)> groups(g_key_file_get_groups(entry, &count), &g_strfreev);
    QStringList result;
    for (gsize i = 0; i < count; ++i)
        result << QString::fromUtf8(groups.get()[i]);
    return result;
}

// Gives nothing for a missing group, a missing key or a value that is not UTF-8. An empty value
// still counts as present, so callers that need text test for blankness themselves.
std::optional<QString> stringValue(GKeyFile* entry, const QByteArray& group, const QString& key) {
    GError* error = nullptr;
    const GCharHandle value(g_key_file_get_string(entry, group.constData(), key.toUtf8().constData(), &error));
    gErrorDeleter()(error);
    if (value == nullptr)
        return std::nullopt;
    return QString::fromUtf8(value.get());
}

// A null key means the comment above the group, and a null group as well means the one at the top
// of the file. GLib attaches a comment only to a group or key that exists in the target, so
// copyGroup calls this after writing. There are comments to copy only if the entry was loaded with
// G_KEY_FILE_KEEP_COMMENTS.
void copyComment(GKeyFile* from, GKeyFile* to, const char* group, const char* key) {
    const GCharHandle comment(g_key_file_get_comment(from, group, key, nullptr));
    if (comment != nullptr && comment.get()[0] != '\0')
        g_key_file_set_comment(to, group, key, comment.get(), nullptr);
}

// The value to write for key (its type given) in the form GLib stores it, or nothing to drop it.
std::optional<QString> sanitizedValue(KeyType type, const QString& baseKey, const QString& value) {
    // The checks work on the decoded value, so the length limits count characters after the
    // escapes are resolved.
    switch (type) {
        case KeyType::String:
            return value.size() <= MAX_ENTRY_VALUE_LENGTH ? std::optional<QString>(value) : std::nullopt;
        case KeyType::AbsolutePath:
            return value.startsWith('/') && value.size() <= MAX_ENTRY_VALUE_LENGTH ? std::optional<QString>(value)
                                                                                    : std::nullopt;
        case KeyType::LocaleString: {
            const bool isName = baseKey == "Name" || baseKey == "GenericName";
            const auto text = plainBoundedText(value, isName ? MAX_ENTRY_NAME_LENGTH : MAX_ENTRY_TEXT_LENGTH);
            // A name left blank once its tags are removed is dropped, which lets run put the
            // fallback name in place. Other texts, such as a comment, may stay empty.
            return text.trimmed().isEmpty() && isName ? std::nullopt : std::optional<QString>(text);
        }
        case KeyType::IconString:
            return isValidIcon(value) && value.size() <= MAX_ENTRY_VALUE_LENGTH ? std::optional<QString>(value)
                                                                                 : std::nullopt;
        case KeyType::Boolean: {
            const auto boolean = booleanValue(value);
            return boolean.isEmpty() ? std::nullopt : std::optional<QString>(boolean);
        }
        case KeyType::Version:
            return QStringList{"1.0", "1.1", "1.2", "1.3", "1.4"}.contains(value) ? std::optional<QString>(value)
                                                                                   : std::nullopt;
        case KeyType::Categories:
        case KeyType::MimeTypes:
        case KeyType::Desktops: {
            // Tested before the list is split, so an overlong list is dropped whole instead of
            // being shortened and is not searched item by item.
            if (value.size() > MAX_ENTRY_VALUE_LENGTH)
                return std::nullopt;
            const auto items = type == KeyType::Categories  ? validCategories(value)
                               : type == KeyType::MimeTypes ? validMimeTypes(value)
                                                            : validDesktops(value);
            // When no item survives, the key goes too, so no empty list is written.
            return items.isEmpty() ? std::nullopt : std::optional<QString>(joinedList(items));
        }
        case KeyType::List:
            return value.size() <= MAX_ENTRY_VALUE_LENGTH ? std::optional<QString>(value) : std::nullopt;
        case KeyType::Drop:
            break;
    }
    return std::nullopt;
}

// Holds the source entry and the copy under construction for a single run. Since the copy starts
// empty, whatever no step copies or sets is simply absent from the result.
class Sanitizer {
public:
    Sanitizer(GKeyFile* entry, const QString& fallbackName) : _in(entry), _fallbackName(fallbackName) {}

    // Gives nothing only when the entry as a whole is refused, and then problem holds the message
    // to show. It is written through without a null test, so the caller has to pass a valid
    // pointer.
    std::optional<GKeyFileHandle> run(QString* problem) {
        // An entry without "Type" is accepted and gets "Application" further down; only a
        // different type is refused.
        const auto type = stringValue(_in, DESKTOP_ENTRY_GROUP, "Type");
        if (type.has_value() && *type != "Application") {
            *problem = QObject::tr("The AppImage's desktop entry does not describe an application (\"Type\") and "
                                   "cannot be integrated.");
            return std::nullopt;
        }
        // A command is required, and without a readable one nothing is installed.
        // installDesktopFileAndIcons corrects the AppImage path inside "Exec" before calling, so
        // this check sees the repaired command.
        const auto exec = stringValue(_in, DESKTOP_ENTRY_GROUP, "Exec");
        if (!exec.has_value() || !isValidDesktopExec(*exec)) {
            *problem = QObject::tr("The AppImage's desktop entry has a command (\"Exec\") that desktops cannot "
                                   "read, and cannot be integrated.");
            return std::nullopt;
        }

        copyComment(_in, _out.get(), nullptr, nullptr);
        // Settled before any group is copied, because it decides which action groups are taken
        // over. An action group that "Actions" does not list, or that lacks a usable name or
        // command, is left out.
        const auto actions = completeActions();
        for (const auto& group : groupsOf(_in)) {
            if (group == DESKTOP_ENTRY_GROUP)
                copyGroup(group, mainGroupKeys());
            else if (group.startsWith(ACTION_GROUP_PREFIX) && actions.contains(group.mid(ACTION_GROUP_PREFIX.size())))
                copyGroup(group, actionGroupKeys());
            else if (matches(group, "X-[\\x20-\\x5a\\x5c\\x5e-\\x7e]+"))
                copyGroup(group, {});
        }

        // The defaults have to follow the copying, since they fill only what it left open. A name
        // such as "<b></b>" is one such case: it loses its tags, is dropped as blank and is
        // replaced by the fallback, which is cleaned and bounded in the same way.
        setMainKeyIfMissing("Type", "Application");
        if (!stringValue(_out.get(), DESKTOP_ENTRY_GROUP, "Name").has_value())
            setMainKeyIfMissing("Name", plainBoundedText(_fallbackName, MAX_ENTRY_NAME_LENGTH));
        // The copied "Actions" value may still name actions whose groups were left out, so it is
        // replaced by the completed list or removed. The list can be set as a raw value because
        // completeActions admits only letters, digits and hyphens, which need no escapes.
        if (actions.isEmpty())
            g_key_file_remove_key(_out.get(), DESKTOP_ENTRY_GROUP, "Actions", nullptr);
        else
            g_key_file_set_value(_out.get(), DESKTOP_ENTRY_GROUP, "Actions", joinedList(actions).toUtf8().constData());
        // Only one of the two may be given; the list of desktops to show it in is the narrower.
        if (g_key_file_has_key(_out.get(), DESKTOP_ENTRY_GROUP, "OnlyShowIn", nullptr))
            g_key_file_remove_key(_out.get(), DESKTOP_ENTRY_GROUP, "NotShowIn", nullptr);
        // Runs last because it compares the final texts: the name may have come from the fallback
        // just above, and both values may have been changed by the cleaning.
        dropCommentLikeName();
        // The handle is copied into the result, as the Sanitizer that owns this member is a
        // temporary in sanitizedDesktopEntry.
        return _out;
    }

private:
    // The listed actions whose group has a name and a command desktops can read.
    QStringList completeActions() const {
        const auto listed = stringValue(_in, DESKTOP_ENTRY_GROUP, "Actions");
        if (!listed.has_value())
            return {};
        return keptItems(*listed, [this](const QString& action) {
            // The name becomes part of a group name and of a semicolon-separated list, so it is
            // checked before the group is looked up; "new_window" is refused for its underscore.
            if (!matches(action, "[A-Za-z0-9-]+"))
                return false;
            const auto group = (ACTION_GROUP_PREFIX + action).toUtf8();
            const auto name = stringValue(_in, group, "Name");
            const auto exec = stringValue(_in, group, "Exec");
            return name.has_value() && !name->trimmed().isEmpty() && exec.has_value() && isValidDesktopExec(*exec);
        });
    }

    // Copies the group's keys that known allows (all keys that are well formed for an
    // extension group, where known is empty) with valid values, each once.
    void copyGroup(const QString& group, const QHash<QString, KeyType>& known) {
        const auto groupUtf8 = group.toUtf8();
        const bool extensionGroup = known.isEmpty();
        const auto keys = keysOf(_in, groupUtf8.constData());
        for (const auto& key : keys) {
            const auto parts = splitKey(key);
            if (!parts.has_value())
                continue;
            const auto& [baseKey, locale] = *parts;
            auto type = KeyType::List;
            // Extension keys have no known kind, so they are held only to the length limit of a
            // String. This test comes before the table lookup, which would find nothing for them.
            if (baseKey.startsWith("X-") || extensionGroup) {
                type = KeyType::String;
            } else if (known.contains(baseKey)) {
                type = known.value(baseKey);
            } else {
                continue;
            }
            // A translation is kept only for a key that can have one and whose untranslated form
            // is in the same group: "Exec[de]" goes, and so does "Name[de]" without "Name". In an
            // extension group only keys starting with "X-" may be translated. The test uses the
            // source's key list, so a translation may stand before its base key.
            const bool localisable =
                type == KeyType::LocaleString || type == KeyType::IconString || baseKey.startsWith("X-");
            if (!locale.isEmpty() && (!localisable || !keys.contains(baseKey)))
                continue;

            // Values GLib cannot read as strings (bad escapes, not UTF-8) are dropped.
            const auto value = stringValue(_in, groupUtf8, key);
            if (!value.has_value())
                continue;
            const auto kept = sanitizedValue(type, baseKey, *value);
            if (!kept.has_value())
                continue;
            // Writing the raw value preserves the file's own escapes: "A\sB" decodes to "A B",
            // passes unchanged and is stored as "A\sB" again. A changed value exists only in
            // decoded form and needs g_key_file_set_string to escape it.
            if (type == KeyType::String || type == KeyType::AbsolutePath || type == KeyType::List || *kept == *value) {
                // unchanged: written exactly as it was, escapes and all
                const GCharHandle raw(g_key_file_get_value(_in, groupUtf8.constData(), key.toUtf8().constData(), nullptr));
                g_key_file_set_value(_out.get(), groupUtf8.constData(), key.toUtf8().constData(), raw.get());
            } else {
                g_key_file_set_string(_out.get(), groupUtf8.constData(), key.toUtf8().constData(),
                                      kept->toUtf8().constData());
            }
            copyComment(_in, _out.get(), groupUtf8.constData(), key.toUtf8().constData());
        }
        // The group comes into being in the copy with its first written key. If every key was
        // dropped, there is no group and its comment is left behind too.
        if (g_key_file_has_group(_out.get(), groupUtf8.constData()))
            copyComment(_in, _out.get(), groupUtf8.constData(), nullptr);
    }

    void setMainKeyIfMissing(const char* key, const QString& value) {
        if (!g_key_file_has_key(_out.get(), DESKTOP_ENTRY_GROUP, key, nullptr))
            g_key_file_set_string(_out.get(), DESKTOP_ENTRY_GROUP, key, value.toUtf8().constData());
    }

    // A comment that only repeats the name says nothing (desktop-file-validate warns of it).
    void dropCommentLikeName() {
        const auto name = stringValue(_out.get(), DESKTOP_ENTRY_GROUP, "Name");
        const auto comment = stringValue(_out.get(), DESKTOP_ENTRY_GROUP, "Comment");
        if (name.has_value() && comment.has_value() && name->trimmed() == comment->trimmed())
            g_key_file_remove_key(_out.get(), DESKTOP_ENTRY_GROUP, "Comment", nullptr);
    }

    // Borrowed from the caller, who has to keep it alive until run returns.
    GKeyFile* _in;
    QString _fallbackName;
    GKeyFileHandle _out = makeKeyFile();
};

} // namespace

// Checks a command whose key-file escapes are already decoded, one character at a time, tracking
// whether it is inside double quotes. "app --open %U" passes; "app $HOME" fails on the bare dollar
// sign, and a quote left open fails at the end.
bool isValidDesktopExec(const QString& value) {
    static const QString reserved = QStringLiteral("\t\n'\\><~|&;$*?#()`");
    static const QString fieldCodes = QStringLiteral("fFuUdDnNickvm%");
    if (value.trimmed().isEmpty())
        return false;
    bool quoted = false;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const QChar next = i + 1 < value.size() ? value[i + 1] : QChar();
        // Tab and newline are let past here because quotes may contain them; outside quotes the
        // reserved set refuses both.
        if (c.unicode() < 0x20 && c != '\t' && c != '\n')
            return false;
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\') {
                // Inside quotes a backslash may stand only before one of these four characters. At
                // the end of the value next is a null character, so a trailing backslash is
                // refused as well.
                if (next != '"' && next != '`' && next != '$' && next != '\\')
                    return false;
                // Skips the escaped character, so that an escaped quote does not close the
                // argument and an escaped dollar sign is not refused on the next round.
                ++i;
            } else if (c == '`' || c == '$') {
                return false;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == '%') {
            if (next.isNull() || !fieldCodes.contains(next))
                return false;
            // Skips the code letter, which matters for "%%": its second sign would otherwise start
            // a new code. "100%%" passes, while "100%" ends on a lone sign and fails.
            ++i;
        } else if (reserved.contains(c)) {
            return false;
        }
    }
    return !quoted;
}

// Removes tags first, so that markup does not use up the limit: "<b>App</b>" counts as the three
// characters of "App". A "<" with no ">" after it stays. The limit counts UTF-16 units and holds
// for a maxLength of 1 or more.
QString plainBoundedText(const QString& text, int maxLength) {
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    auto plain = QString(text).remove(tag);
    if (plain.size() > maxLength) {
        // Leaves one place for the ellipsis: with a limit of 10, a text of 12 characters keeps its
        // first 9 and ends at exactly 10. Cutting off half a surrogate pair makes the result one
        // shorter.
        plain.truncate(maxLength - 1);
        // never half of a surrogate pair
        if (!plain.isEmpty() && plain.at(plain.size() - 1).isHighSurrogate())
            plain.chop(1);
        plain += QChar(0x2026);
    }
    return plain;
}

// The result is a key file of its own, so installDesktopFileAndIcons can add its actions and
// version key there without touching the entry it loaded.
std::optional<GKeyFileHandle> sanitizedDesktopEntry(GKeyFile* entry, const QString& fallbackName, QString* problem) {
    return Sanitizer(entry, fallbackName).run(problem);
}

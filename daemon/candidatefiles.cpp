#include "candidatefiles.h"

#include <QStringList>

namespace {

// Firefox, Chromium, Safari/Epiphany, Opera, wget/curl-style tools, KDE, qBittorrent; and the
// old version an update keeps beside the new one, which is no application of its own to list.
const QStringList ignoredSuffixes{
    QStringLiteral(".part"),       QStringLiteral(".crdownload"), QStringLiteral(".download"),
    QStringLiteral(".opdownload"), QStringLiteral(".partial"),    QStringLiteral(".!qb"),
    QStringLiteral(".zs-old"),
};

} // namespace

bool isCandidateName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    for (const auto& suffix : ignoredSuffixes) {
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool looksLikeAppImageName(const QString& name) {
    return name.endsWith(QLatin1String(".appimage"), Qt::CaseInsensitive);
}

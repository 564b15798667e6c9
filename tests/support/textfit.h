// Test aid for the window probes: the texts of a window that a person could not read whole,
// because the widget is too small for them or because no installed font has their letters.
#pragma once

#include <QAbstractButton>
#include <QGlyphRun>
#include <QGroupBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScreen>
#include <QTextLayout>
#include <QWidget>

namespace textfit {

inline QString describe(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 %2: %3").arg(widget->metaObject()->className(), widget->objectName(), text);
}

// True when a glyph of the text is the font's "missing glyph" (drawn as an empty box) after
// Qt's font fallback has had its say.
inline bool hasMissingGlyphs(const QString& text, const QFont& font) {
    for (const auto& line : text.split('\n')) {
        // format characters (direction marks and the like) have nothing to draw
        QString visible;
        for (const auto c : line) {
            if (c.category() != QChar::Other_Format)
                visible += c;
        }
        QTextLayout layout(visible, font);
        layout.beginLayout();
        for (auto textLine = layout.createLine(); textLine.isValid(); textLine = layout.createLine())
            textLine.setLineWidth(1e6);
        layout.endLayout();
        for (const auto& run : layout.glyphRuns()) {
            for (const auto glyph : run.glyphIndexes()) {
                if (glyph == 0)
                    return true;
            }
        }
    }
    return false;
}

// The visible texts of the window that are cut off, and those with letters no font can draw.
inline QJsonObject check(QWidget* window) {
    QJsonArray cut, missing;
    const auto visible = [window](const QWidget* w) { return w->isVisibleTo(window) && w->width() > 0; };
    for (auto* label : window->findChildren<QLabel*>()) {
        if (!visible(label) || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->minimumSizeHint().width() <= label->width();
        if (!fits)
            cut.append(describe(label, label->text()));
        if (hasMissingGlyphs(label->text(), label->font()))
            missing.append(describe(label, label->text()));
    }
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (!visible(button) || button->text().isEmpty())
            continue;
        if (button->sizeHint().width() > button->width())
            cut.append(describe(button, button->text()));
        if (hasMissingGlyphs(button->text(), button->font()))
            missing.append(describe(button, button->text()));
    }
    for (auto* box : window->findChildren<QGroupBox*>()) {
        if (!visible(box) || box->title().isEmpty())
            continue;
        if (box->minimumSizeHint().width() > box->width())
            cut.append(describe(box, box->title()));
        if (hasMissingGlyphs(box->title(), box->font()))
            missing.append(describe(box, box->title()));
    }
    const auto* screen = window->screen();
    if (screen != nullptr && !screen->availableGeometry().contains(window->frameGeometry()))
        cut.append(QStringLiteral("%1 %2: larger than the screen or beyond its edge")
                       .arg(window->metaObject()->className(), window->objectName()));
    const auto direction = [](Qt::LayoutDirection d) {
        return d == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
    };
    return {{"direction", direction(window->layoutDirection())},
            {"applicationDirection", direction(QGuiApplication::layoutDirection())},
            {"cut", cut},
            {"missingGlyphs", missing}};
}

} // namespace textfit

/*
 * Builds the dark theme from ThemeColor and PrimaryColor: a palette for whatever Qt paints from
 * colour roles, and a style sheet. The sheet's colours are written as @ placeholders and replaced
 * with rgba() strings of those same colours. ApplyTheme installs the style, palette, font and
 * sheet on the application in that order. Hover and pressed shades are mixed from a base colour
 * toward white or black, so they follow it when it changes.
 */
#include "Kit/Theme.h"

#include "Kit/Fonts.h"
#include "Kit/KitStyle.h"

#include <QApplication>

namespace Sorvane {
namespace {

// The style sheet speaks in the same colours as ThemeColor; the names below keep the two in step.
QString Rgba(const QColor& colour)
{
    // Alpha goes out as a fraction with three decimals, as the sheet's rgba() takes it: red 10,
    // green 20 and blue 30 at full alpha give rgba(10, 20, 30, 1.000).
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alphaF(), 0, 'f', 3);
}

QColor Mixed(const QColor& colour, const QColor& over, qreal amount)
{
    // Moves each RGB channel the given share of the way toward over and keeps the first colour's
    // alpha. A channel at 0.8 mixed toward white by 0.25 becomes 0.8 + 0.2 x 0.25 = 0.85.
    return QColor::fromRgbF(colour.redF() + (over.redF() - colour.redF()) * amount,
        colour.greenF() + (over.greenF() - colour.greenF()) * amount,
        colour.blueF() + (over.blueF() - colour.blueF()) * amount, colour.alphaF());
}

} // namespace

QPalette ThemePalette()
{
    QPalette palette;
    // Sets the colour in every colour group at once: active, inactive and disabled.
    const auto both = [&](QPalette::ColorRole role, const QColor& colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    both(QPalette::Window, ThemeColor::Background());
    both(QPalette::WindowText, ThemeColor::Foreground());
    both(QPalette::Base, ThemeColor::Input());
    both(QPalette::AlternateBase, QColor::fromRgba(0xFF18181B));
    both(QPalette::Text, ThemeColor::Foreground());
    both(QPalette::Button, ThemeColor::Accent());
    both(QPalette::ButtonText, ThemeColor::Foreground());
    both(QPalette::BrightText, ThemeColor::Foreground());
    both(QPalette::Highlight, ThemeColor::Accent());
    both(QPalette::HighlightedText, ThemeColor::Foreground());
    both(QPalette::ToolTipBase, QColor::fromRgba(0xFF18181B));
    both(QPalette::ToolTipText, ThemeColor::Foreground());
    both(QPalette::PlaceholderText, ThemeColor::DisabledForeground());
    both(QPalette::Link, PrimaryColor());
    both(QPalette::LinkVisited, PrimaryColor());
    both(QPalette::Light, ThemeColor::StrongBorder());
    both(QPalette::Midlight, ThemeColor::StrongBorder());
    both(QPalette::Mid, ThemeColor::Border());
    both(QPalette::Dark, QColor::fromRgba(0xFF18181B));
    both(QPalette::Shadow, QColor::fromRgba(0xFF000000));
    // Runs after the All settings, which also write the disabled group; if the order were
    // reversed, those settings would overwrite these dimmed text colours.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ThemeColor::DisabledForeground());
    return palette;
}

// The four button looks differ only in their class selectors, so a button picks one by getting
// that class through StyleClass. Combo boxes leave the drop-down without an image and keep 36 px
// of right padding for the arrow area.
QString ThemeStyleSheet()
{
    const QString foreground = Rgba(ThemeColor::Foreground());
    const QString muted = Rgba(ThemeColor::MutedForeground());
    const QString disabled = Rgba(ThemeColor::DisabledForeground());
    const QString border = Rgba(ThemeColor::Border());
    const QString strongBorder = Rgba(ThemeColor::StrongBorder());
    const QString input = Rgba(ThemeColor::Input());
    const QString accent = Rgba(ThemeColor::Accent());
    const QString ring = Rgba(ThemeColor::FocusRing());
    const QString primary = Rgba(PrimaryColor());
    // Hover lightens the accent a quarter of the way to white, and pressed darkens it 12 % of the
    // way to black. The disabled fill is the accent itself at 45 % opacity.
    const QString primaryHover = Rgba(Mixed(PrimaryColor(), Qt::white, 0.25));
    const QString primaryPressed = Rgba(Mixed(PrimaryColor(), Qt::black, 0.12));
    QColor primaryDisabled = PrimaryColor();
    primaryDisabled.setAlphaF(0.45);
    const QString onPrimary = Rgba(ThemeColor::PrimaryForeground());
    const QString destructive = Rgba(ThemeColor::Destructive());
    const QString destructiveHover = Rgba(Mixed(ThemeColor::Destructive(), Qt::white, 0.12));
    const QString popup = Rgba(QColor::fromRgba(0xFF131316));
    const QString tooltip = Rgba(QColor::fromRgba(0xFF18181B));

    // Fonts are never set here: the kit's widgets set theirs in code, where fractional pixel sizes
    // survive and a view may choose another family (Noto Sans for note names).
    QString sheet = QStringLiteral(R"(
Sorvane--Card {
    background-color: @card;
    border: 1px solid @border;
    border-radius: 12px;
}
Sorvane--CardTitle { color: @foreground; }
Sorvane--FieldLabel { color: @foreground; }
QLabel:disabled { color: @disabled; }

QPushButton {
    color: @foreground;
    background-color: @input;
    border: 1px solid @border;
    border-radius: 6px;
    padding: 7px 16px;
    min-height: 20px;
}
QPushButton:hover { background-color: @accent; }
QPushButton:disabled { color: @disabled; }
QPushButton[class~="Primary"] {
    color: @onPrimary;
    background-color: @primary;
    border-color: @primary;
}
QPushButton[class~="Primary"]:hover { background-color: @primaryHover; border-color: @primaryHover; }
QPushButton[class~="Primary"]:pressed { background-color: @primaryPressed; border-color: @primaryPressed; }
QPushButton[class~="Primary"]:disabled { background-color: @primaryDisabled; border-color: transparent; }
QPushButton[class~="Secondary"] {
    color: @foreground;
    background-color: @accent;
    border-color: @accent;
}
QPushButton[class~="Secondary"]:hover { background-color: @strongBorder; border-color: @strongBorder; }
QPushButton[class~="Secondary"]:pressed { background-color: @border; }
QPushButton[class~="Ghost"] {
    color: @foreground;
    background-color: transparent;
    border-color: transparent;
}
QPushButton[class~="Ghost"]:hover { background-color: @accent; }
QPushButton[class~="Ghost"]:pressed { background-color: @border; }
QPushButton[class~="Destructive"] {
    color: @foreground;
    background-color: @destructive;
    border-color: @destructive;
}
QPushButton[class~="Destructive"]:hover { background-color: @destructiveHover; border-color: @destructiveHover; }
QPushButton:focus { border-color: @ring; }

QComboBox {
    color: @foreground;
    background-color: @input;
    border: 1px solid @border;
    border-radius: 6px;
    padding: 0px 36px 0px 12px;
    min-height: 34px;
    combobox-popup: 0;
}
QComboBox:hover { border-color: @strongBorder; }
QComboBox:focus, QComboBox:on { border-color: @ring; }
QComboBox:disabled { color: @disabled; background-color: transparent; border-color: @border; }
QComboBox::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: center right;
    width: 36px;
    border: none;
}
QComboBox::down-arrow { image: none; }
QComboBox QAbstractItemView {
    color: @foreground;
    background-color: @popup;
    border: 1px solid @border;
    padding: 4px;
    outline: none;
}
QComboBox QAbstractItemView::item {
    min-height: 30px;
    padding: 0px 8px;
    border-radius: 4px;
}
QComboBox QAbstractItemView::item:hover,
QComboBox QAbstractItemView::item:selected { color: @foreground; background-color: @accent; }

QCheckBox { color: @foreground; spacing: 10px; }
QCheckBox:disabled { color: @disabled; }

QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 2px 2px 0px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0px 2px 2px 2px; }
QScrollBar::handle:vertical { background: @strongBorder; border-radius: 4px; min-height: 28px; }
QScrollBar::handle:horizontal { background: @strongBorder; border-radius: 4px; min-width: 28px; }
QScrollBar::handle:hover, QScrollBar::handle:pressed { background: @muted; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }

QToolTip {
    color: @foreground;
    background-color: @tooltip;
    border: 1px solid @border;
    padding: 4px 8px;
}
)");
    // Longer names first, so no name is replaced inside another.
    const std::pair<const char*, QString> names[] = {
        {"@primaryDisabled", Rgba(primaryDisabled)},
        {"@primaryPressed", primaryPressed},
        {"@primaryHover", primaryHover},
        {"@destructiveHover", destructiveHover},
        {"@destructive", destructive},
        {"@strongBorder", strongBorder},
        {"@onPrimary", onPrimary},
        {"@foreground", foreground},
        {"@disabled", disabled},
        {"@primary", primary},
        {"@tooltip", tooltip},
        {"@border", border},
        {"@accent", accent},
        {"@muted", muted},
        {"@input", input},
        {"@popup", popup},
        {"@card", Rgba(ThemeColor::Card())},
        {"@ring", ring},
    };
    // Replaces every occurrence as plain text, so a name that begins another must come after it.
    // If @primary were replaced first, @primaryHover would become an rgba() string followed by
    // Hover.
    for (const auto& [name, value] : names)
        sheet.replace(QLatin1String(name), value);
    return sheet;
}

// findChild can find the KitStyle because QApplication takes ownership of the style it is given. A
// second call therefore installs no second style and only sets the palette, font and sheet again.
void ApplyTheme(QApplication& application)
{
    // The application keeps its style below itself; under a style sheet QApplication::style() is
    // the sheet's wrapper around it, not the style that was set.
    if (!application.findChild<KitStyle*>())
        QApplication::setStyle(new KitStyle);
    // Set after the style, because switching the application style can reset the application
    // palette.
    QApplication::setPalette(ThemePalette());
    QApplication::setFont(Fonts::Make(Fonts::InterfaceFamilies(), 14));
    // The sheet goes last, on top of the style, palette and font.
    application.setStyleSheet(ThemeStyleSheet());
}

} // namespace Sorvane

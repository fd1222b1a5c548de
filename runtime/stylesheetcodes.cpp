// Style placeholders and the colour scheme of the interface (see stylesheetcodes.h).
#include "runtime/stylesheetcodes.h"

#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "core/RZ_settings.h"

namespace {

// Process-wide style read by the one-argument ReplaceStyleSheetCodes; until SetInterfaceStyle runs
// it holds the SInterfaceStyle defaults, style code 2, whose base colour is (101, 101, 101).
SInterfaceStyle g_interfaceStyle;

// Bit flags for the groups argument of ReplaceStyleSheetCodefromColor; GroupAll sets every bit
// from 0x1 to 0x40000000, so it includes each group listed above it.
enum : int {
    GroupBackground = 0x1,
    GroupBorder = 0x2,
    GroupBox = 0x4,
    GroupRadius = 0x8,
    GroupText = 0x10,
    GroupMain = 0x20,
    GroupProgressText = 0x40,
    GroupSelect = 0x80,
    GroupEngineColors = 0x8000000,
    GroupAll = 0x7fffffff,
};

// A shade placeholder with its factors in the light and in the dark scheme.
struct SShade {
    // Placeholder text; every occurrence of it in the sheet is replaced.
    const char* code;
    // Factor applied to each channel of the base colour when the base's average grey is above 127.
    float light;
    // Factor applied when the average grey is 127 or less.
    float dark;
};

// Each list is ordered longest form first, so that "STYLE_BACKGROUND+1" is replaced
// before "STYLE_BACKGROUND" could cut it.
const SShade kBackground[] = {
    {"STYLE_BACKGROUND+9", 0.89f, 1.0f}, {"STYLE_BACKGROUND+6", 0.86f, 0.80f},
    {"STYLE_BACKGROUND+5", 0.85f, 0.65f}, {"STYLE_BACKGROUND+4", 0.84f, 0.60f},
    {"STYLE_BACKGROUND+3", 0.83f, 0.55f}, {"STYLE_BACKGROUND+2", 0.82f, 0.50f},
    {"STYLE_BACKGROUND+1", 0.81f, 0.45f}, {"STYLE_BACKGROUND", 0.80f, 0.40f},
};
// Same longest-first order, so the numbered forms are replaced before the bare
// "STYLE_BORDERCOLOR".
const SShade kBorder[] = {
    {"STYLE_BORDERCOLOR+3", 0.73f, 0.38f}, {"STYLE_BORDERCOLOR+2", 0.72f, 0.37f},
    {"STYLE_BORDERCOLOR+1", 0.71f, 0.36f}, {"STYLE_BORDERCOLOR", 0.70f, 0.25f},
};
const SShade kBox[] = {
    {"STYLE_BOXCOLOR+1", 0.91f, 0.51f}, {"STYLE_BOXCOLOR-1", 0.89f, 0.49f},
    {"STYLE_BOXCOLOR", 0.90f, 0.50f},
};
// With grey 101 (style code 2, dark scheme), STYLE_TEXTCOLOR becomes 101 * 2.00 = 202, which is
// "cacaca"; factors above 1 lighten the text on dark backgrounds.
const SShade kText[] = {  // applied to the grey (d, d, d)
    {"STYLE_TEXTCOLOR-9", 0.31f, 1.55f}, {"STYLE_TEXTCOLOR-8", 0.32f, 1.60f},
    {"STYLE_TEXTCOLOR-4", 0.36f, 1.80f}, {"STYLE_TEXTCOLOR-1", 0.39f, 1.95f},
    {"STYLE_TEXTCOLOR+1", 0.41f, 2.05f}, {"STYLE_TEXTCOLOR+2", 0.42f, 2.10f},
    {"STYLE_TEXTCOLOR", 0.40f, 2.00f},
};
// Factors above 1 can exceed 255 on bright bases, and ScaleChannel then clamps: a channel of 250
// at 1.15 gives 287, then 255.
const SShade kMain[] = {
    {"STYLE_MAINCOLOR-2", 0.98f, 0.78f}, {"STYLE_MAINCOLOR-1", 0.99f, 0.79f},
    {"STYLE_MAINCOLOR+1", 1.01f, 0.81f}, {"STYLE_MAINCOLOR+2", 1.02f, 0.82f},
    {"STYLE_MAINCOLOR+3", 1.03f, 0.83f}, {"STYLE_MAINCOLOR+5", 1.15f, 0.93f},
    {"STYLE_MAINCOLOR", 1.0f, 0.80f},
};

// Corner radii: placeholder, round design, square design.
struct SRadius {
    const char* code;
    const char* round;
    const char* square;
};
// The numbered forms come before the bare "STYLE_BORDERRADIUS" so it cannot cut them; the values
// carry "px", which is why the sheets write these placeholders without a leading '#'.
const SRadius kRadius[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Font sizes per font size step 0, 1, 2.
struct SFontSize {
    const char* code;
    // Indexed by SInterfaceStyle::fontSizeStep; the caller replaces these only when the step is 0,
    // 1 or 2.
    const char* size[3];
};
const SFontSize kFontSize[] = {
    {"STYLE_FONTSIZEMENU", {"11px", "14px", "16px"}},
    {"STYLE_FONTSIZETOOLTIP", {"10px", "11px", "12px"}},
    {"STYLE_FONTSIZEHEADLINE", {"10px", "12px", "14px"}},
    {"STYLE_FONTSIZESPINBOX", {"11px", "12px", "13px"}},
};

int ScaleChannel(int value, float factor)
{
    const float product = static_cast<float>(value) * factor;
    int scaled = static_cast<int>(product);  // truncation toward zero
    if (scaled < 0)
        scaled = 0;
    if (scaled > 255)
        scaled = 255;
    return scaled;
}

// Engine colours are scaled without a clamp (every factor is at most 1).
int EngineColor(int r, int g, int b, float factor)
{
    const int sr = static_cast<int>(static_cast<float>(r) * factor);
    const int sg = static_cast<int>(static_cast<float>(g) * factor);
    const int sb = static_cast<int>(static_cast<float>(b) * factor);
    // Packs the channels as 0xRRGGBB; with (101, 101, 101) and 0.55 each channel is 55, giving
    // 0x373737.
    return (sr << 16) + (sg << 8) + sb;
}

template <size_t N>
void ReplaceShades(QString& text, const SShade (&shades)[N], int r, int g, int b, bool light)
{
    // Replaces the placeholders in list order, which the longest-first ordering of each list
    // relies on.
    for (const SShade& s : shades)
        text.replace(QLatin1String(s.code), RGBToHexString(r, g, b, light ? s.light : s.dark));
}

// Maps the style code to a base colour; code 99 unpacks freeColor as 0xRRGGBB, and any unlisted
// code, 6 included, takes the default.
void BaseColorOfStyle(const SInterfaceStyle& style, int& r, int& g, int& b)
{
    switch (style.styleCode) {
    case 0: r = 88; g = 85; b = 101; break;
    case 1: r = 100; g = 97; b = 75; break;
    case 2: r = 101; g = 101; b = 101; break;
    case 3: r = 191; g = 191; b = 191; break;
    case 4: r = 79; g = 79; b = 100; break;
    case 5: r = 100; g = 69; b = 69; break;
    case 99:
        r = (style.freeColor >> 16) & 0xff;
        g = (style.freeColor >> 8) & 0xff;
        b = style.freeColor & 0xff;
        break;
    default: r = 100; g = 84; b = 70; break;
    }
}

}  // namespace

// Stores a copy; sheets already set on widgets keep their old colours until they are replaced and
// set again.
void SetInterfaceStyle(const SInterfaceStyle& style)
{
    g_interfaceStyle = style;
}

SInterfaceStyle GetInterfaceStyle()
{
    return g_interfaceStyle;
}

QString RGBToHexString(int r, int g, int b, float factor)
{
    // Clamping each channel to 0..255 keeps the packed value within six hexadecimal digits.
    const int value = ScaleChannel(r, factor) * 65536 + ScaleChannel(g, factor) * 256 + ScaleChannel(b, factor);
    // Pads with leading zeros, so (0, 255, 0) at factor 1 becomes "ff00" and then "00ff00";
    // QString::number writes the digits in lower case.
    return QString::number(value, 16).rightJustified(6, QLatin1Char('0'));
}

QString RGBToString(int r, int g, int b, float factor)
{
    return QString::asprintf("%d,%d,%d", ScaleChannel(r, factor), ScaleChannel(g, factor), ScaleChannel(b, factor));
}

QString ReplaceStyleSheetCodefromColor(const QString& source, int r, int g, int b, bool round, int groups)
{
    QString text = source;
    // Integer average decides the scheme; style code 3 gives grey 191, which is light, so
    // STYLE_BACKGROUND becomes 191 * 0.80 = 152.8, truncated to 152, which is "989898".
    const int grey = (r + g + b) / 3;
    const bool light = grey > 127;

    if (groups & GroupBackground)
        ReplaceShades(text, kBackground, r, g, b, light);
    if (groups & GroupBorder)
        ReplaceShades(text, kBorder, r, g, b, light);
    // These engine setters run on every call that has this bit, whatever the text contains.
    if (groups & GroupEngineColors) {
        RZ_UI_SetButtonBackgroundColor(EngineColor(r, g, b, light ? 0.83f : 0.55f));
        RZ_UI_SetButtonHoverColor(EngineColor(r, g, b, light ? 1.0f : 0.8f));
        RZ_UI_SetBackgroundColor(EngineColor(r, g, b, light ? 0.8f : 0.4f));
        RZ_UI_SetHighlightColor(0xffffff);
        RZ_UI_SetHighlightOpacity(0.09f);
        RZ_UI_SetLineColor(light ? 0x5f5f5f : 0xafafaf);
        RZ_UI_SetFillColor(light ? 0x7f7f7f : 0x9f9f9f);
        RZ_UI_SetBorderColor(light ? 0x4f4f4f : 0x2f2f2f);
    }
    if (groups & GroupBox)
        ReplaceShades(text, kBox, r, g, b, light);
    if (groups & GroupProgressText)
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), QLatin1String(light ? "212121" : "f1e7df"));
    if (groups & GroupText) {
        // Text shades scale the average grey on all three channels, so the text stays neutral grey
        // whatever the hue of the base.
        ReplaceShades(text, kText, grey, grey, grey, light);
        // Uses the same factor as the bare STYLE_TEXTCOLOR, as decimal channels for an rgba()
        // colour.
        text.replace(QLatin1String("STYLE_TEXTRGBCOLOR"), RGBToString(grey, grey, grey, light ? 0.40f : 2.00f));
    }
    if (groups & GroupSelect)
        text.replace(QLatin1String("STYLE_SELECTCOLOR"), QLatin1String(light ? "7fff7f" : "57af57"));
    if (groups & GroupMain)
        ReplaceShades(text, kMain, r, g, b, light);
    if (groups & GroupRadius) {
        // The caller chooses round or square; every radius placeholder is replaced by one of its
        // two values.
        for (const SRadius& radius : kRadius)
            text.replace(QLatin1String(radius.code), QLatin1String(round ? radius.round : radius.square));
    }
    return text;
}

QString ReplaceStyleSheetCodes(const QString& text, int groups, const SInterfaceStyle& style)
{
    int r = 0, g = 0, b = 0;
    BaseColorOfStyle(style, r, g, b);
    // Rounded corners apply only to the free colour, code 99; every preset gets the square values.
    const bool round = style.styleCode == 99 && style.roundDesign;

    // Always GroupAll, so every colour group, the radii and the engine colours are handled on each
    // call.
    QString result = ReplaceStyleSheetCodefromColor(text, r, g, b, round, GroupAll);
    // With a step outside 0..2 the font placeholders stay in the result unreplaced.
    if (style.fontSizeStep >= 0 && style.fontSizeStep <= 2) {
        for (const SFontSize& font : kFontSize)
            result.replace(QLatin1String(font.code), QLatin1String(font.size[style.fontSizeStep]));
    }
    return result;
}

QString ReplaceStyleSheetCodes(const QString& text, int groups)
{
    return ReplaceStyleSheetCodes(text, groups, g_interfaceStyle);
}

// ---- Style sheets applied with the current interface style -------------------------------

bool setStyleSheetFromCSS(QWidget* target)
{
    if (!target)
        return false;
    // When the resource cannot be opened, no replacement runs, so the target's sheet and the
    // engine colours stay as they were.
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The resource is plain ASCII; it passes an 8-bit conversion on its way.
    const QString sheet = QString::fromLatin1(file.readAll());
    file.close();
    // Qt style sheets cascade, so children of target that have no sheet of their own take these
    // rules.
    target->setStyleSheet(ReplaceStyleSheetCodes(sheet, 0x7fffffff));
    return true;
}

void SetStylesheetSendResultImageToMenu(QMenu* menu)
{
    if (!menu)
        return;
    // The '#' written before each colour placeholder combines with the six replaced hex digits
    // into a CSS colour; the 11px font is literal and does not follow the font size step.
    menu->setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral(
            "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, "
            "stop: 1 #STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; "
            "color: #STYLE_TEXTCOLOR; } "
            "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; "
            "color: #STYLE_TEXTCOLOR; } "
            "QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
            "stop: 0 #STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }"),
        0x7fffffff));
}

namespace {

// Vertical gradient from one colour to another (style-sheet colour texts).
QString VerticalGradient(const QString& top, const QString& bottom)
{
    // The two-argument arg substitutes %1 and %2 in one pass, so a '%' inside top is not read
    // again as a marker.
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(top, bottom);
}

// The sheet of the red and the green buttons: their own gradient in the normal state,
// the interface colours in the others.
QString TintedButtonSheet(const char* top, const char* bottom)
{
    // Fixed dark greys: the normal-state border does not follow the interface scheme.
    const QString normalBorder = VerticalGradient(QStringLiteral("#1f1f1f"), QStringLiteral("#3f3f3f"));
    // Shared by the disabled and the pressed states.
    const QString pressedBorder =
        VerticalGradient(QStringLiteral("#STYLE_BORDERCOLOR+1"), QStringLiteral("#STYLE_BORDERCOLOR+3"));
    QString sheet;
    // The placeholders stay in the sheet until ApplyButtonSheet replaces them; only the
    // normal-state gradient is fixed hex, so the button keeps its tint in every scheme.
    sheet += QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; "
                            "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } ")
                 .arg(VerticalGradient(QString::fromLatin1(top), QString::fromLatin1(bottom)), normalBorder);
    sheet += QStringLiteral("QPushButton:disabled { background-color: %1; border: 1px solid %2; "
                            "color: #STYLE_TEXTCOLOR-4; } ")
                 .arg(VerticalGradient(QStringLiteral("#STYLE_BACKGROUND+4"), QStringLiteral("#STYLE_BACKGROUND+5")),
                      pressedBorder);
    sheet += QStringLiteral("QPushButton:hover { background-color: %1; border: 1px solid #STYLE_MAINCOLOR+3; } ")
                 .arg(VerticalGradient(QStringLiteral("#STYLE_MAINCOLOR"), QStringLiteral("#STYLE_MAINCOLOR+1")));
    sheet += QStringLiteral("QPushButton:hover:checked { background-color: %1; "
                            "border: 1px solid #STYLE_MAINCOLOR+3; } ")
                 .arg(VerticalGradient(QStringLiteral("#STYLE_MAINCOLOR+1"), QStringLiteral("#STYLE_MAINCOLOR+3")));
    sheet += QStringLiteral("QPushButton:checked { background-color: %1; border: 1px solid #STYLE_MAINCOLOR; } ")
                 .arg(VerticalGradient(QStringLiteral("#STYLE_MAINCOLOR"), QStringLiteral("#STYLE_MAINCOLOR+1")));
    sheet += QStringLiteral("QPushButton:pressed { background-color: %1; border: 1px solid %2; }")
                 .arg(VerticalGradient(QStringLiteral("#STYLE_MAINCOLOR-2"), QStringLiteral("#STYLE_MAINCOLOR-1")),
                      pressedBorder);
    return sheet;
}

// The sheet of the flat buttons: one colour in the normal state.
QString FlatButtonSheet(const QString& normal)
{
    return QStringLiteral(
               "QPushButton { background-color: %1; border: 1px solid #STYLE_BACKGROUND+5; "
               "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
               "QPushButton:disabled { background-color: #STYLE_BACKGROUND+6; color: #STYLE_TEXTCOLOR-4; } "
               "QPushButton:hover { background-color: #STYLE_MAINCOLOR+1; } "
               "QPushButton:hover:checked { background-color: #STYLE_MAINCOLOR+3; "
               "border: 1px solid #STYLE_MAINCOLOR+1; } "
               "QPushButton:checked { background-color: #STYLE_MAINCOLOR+1; border: 1px solid #STYLE_MAINCOLOR; } "
               "QPushButton:pressed { background-color: #STYLE_MAINCOLOR-1; }")
        .arg(normal);
}

// Replacement happens here with the current interface style, so a later style change needs the
// sheet applied again.
void ApplyButtonSheet(QPushButton* button, const QString& sheet)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(sheet, 0x7fffffff));
}

}  // namespace

void SetButtonStyleCancel(QPushButton* button)
{
    // Reddish gradient from top to bottom; SetButtonStyleRed delegates here.
    ApplyButtonSheet(button, TintedButtonSheet("#8f6f6f", "#7f5f5f"));
}

void SetButtonStyleRed(QPushButton* button)
{
    SetButtonStyleCancel(button);
}

void SetButtonStyleApply(QPushButton* button)
{
    // Greenish gradient; SetButtonStyleGreen delegates here.
    ApplyButtonSheet(button, TintedButtonSheet("#6f8f6f", "#5f7f5f"));
}

void SetButtonStyleGreen(QPushButton* button)
{
    SetButtonStyleApply(button);
}

void SetButtonStyleSelectColor(QPushButton* button)
{
    // The placeholder is passed in as the normal colour and is replaced later with the other
    // placeholders in ApplyButtonSheet.
    ApplyButtonSheet(button, FlatButtonSheet(QStringLiteral("#STYLE_SELECTCOLOR")));
}

void SetButtonStyleRGB(QPushButton* button, int r, int g, int b)
{
    // The channels go into rgb() as given, without clamping, and contain no placeholder for the
    // replacement to change.
    ApplyButtonSheet(button, FlatButtonSheet(QString::asprintf("rgb(%d, %d, %d)", r, g, b)));
}

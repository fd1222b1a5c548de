// Style placeholders and the colour scheme of the interface.
//
// Every style sheet of the application is written with placeholders in place of
// colours, corner radii and font sizes ("#STYLE_BACKGROUND+3", "STYLE_BORDERRADIUS-1",
// "STYLE_FONTSIZEMENU", ...). ReplaceStyleSheetCodes turns them into the values of the
// current interface style and, on every call, pushes the matching interface colours
// into the engine (the engine-drawn previews and curves read them).
//
// These functions sit in the runtime layer because the progress window is their
// lowest user; the main window owns the interface style (style code, free colour,
// round design, font size step) and hands it over with SetInterfaceStyle whenever it
// reads or changes it. All functions belong to the GUI thread.
#pragma once

#include <QString>

struct SInterfaceStyle {
    int styleCode = 2;        // 0..6 preset colours, 99 the free colour
    int freeColor = 0x656565; // 0xRRGGBB, used with style code 99
    bool roundDesign = false; // rounded corners; honoured only with style code 99
    int fontSizeStep = 0;     // 0, 1 or 2
};

// Sets / returns the interface style that ReplaceStyleSheetCodes uses.
void SetInterfaceStyle(const SInterfaceStyle& style);
SInterfaceStyle GetInterfaceStyle();

// Returns text with every placeholder replaced for the current interface style
// (colours, radii, then the four font sizes) and pushes the engine's interface
// colours. groups is accepted and not evaluated: every group is always replaced.
QString ReplaceStyleSheetCodes(const QString& text, int groups);

// Same with an explicit style instead of the current one.
QString ReplaceStyleSheetCodes(const QString& text, int groups, const SInterfaceStyle& style);

// Colour and radius replacement for one base colour (r, g, b); only the groups whose
// bit is set are processed (0x1 background, 0x2 border, 0x8000000 engine colours,
// 0x4 box, 0x40 progress-bar text, 0x10 text greys, 0x80 selection, 0x20 main colour,
// 0x8 corner radii). Besides the returned text it changes only the engine colours.
QString ReplaceStyleSheetCodefromColor(const QString& text, int r, int g, int b, bool round, int groups);

// Six lower-case hexadecimal digits, red first, of (r, g, b) scaled by factor: each
// channel is multiplied in single precision, truncated and clamped to 0..255.
QString RGBToHexString(int r, int g, int b, float factor);

// The scaled channels (same rule) as "%d,%d,%d", for rgba() colours of a style sheet.
QString RGBToString(int r, int g, int b, float factor);

// ---- Style sheets applied with the current interface style -------------------------------
class QMenu;
class QPushButton;
class QWidget;

// Reads the global style sheet resource ":/styles/style_flat.css" (compiled into the widget
// kit; GUI::InitDialogResources makes it available), replaces its placeholders and sets it
// on target, from which every child widget inherits it. Returns false, leaving the current
// style sheet in place, when target is null or the resource cannot be opened.
bool setStyleSheetFromCSS(QWidget* target);

// The send-to menu's sheet: gradient background from the interface colours, bold 11-pixel
// text (whatever the font size step), item padding, highlighted selected item. A null
// menu is ignored.
void SetStylesheetSendResultImageToMenu(QMenu* menu);

// Fixed push-button sheets with the six states normal, disabled, hover, hover-checked,
// checked and pressed, after replacement. A null button is ignored.
void SetButtonStyleCancel(QPushButton* button);       // red
void SetButtonStyleRed(QPushButton* button);          // the same sheet as Cancel
void SetButtonStyleApply(QPushButton* button);        // green
void SetButtonStyleGreen(QPushButton* button);        // the same sheet as Apply
void SetButtonStyleSelectColor(QPushButton* button);  // the interface's selection colour
void SetButtonStyleRGB(QPushButton* button, int r, int g, int b);  // flat rgb(r, g, b)

// Writes the system presets shipped in resources/settings: two short chains per category,
// built from the operator definitions (every control at its default unless a value is
// given) and written by the preset writer. Run after changing a chain:
//     presetgen <source>/resources/settings
// The time stamps are fixed, so the files only change when a chain does.
#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QStringList>

#include <cstdio>
#include <vector>

#include "model/postprocessing.h"
#include "model/ppoperatordefinitions.h"

namespace {

// One operator in a preset's chain. The kernel must match the sKernel of an operator definition,
// or main stops with exit code 1.
struct SStep {
    const char* kernel;
    std::vector<float> sliders;  // slider values in control order; missing ones stay default
};

struct SPreset {
    const char* file;
    const char* category;
    const char* name;
    const char* tag;
    std::vector<SStep> steps;
};

// Built once, on the first call. The list order sets the time stamps: each preset gets the next
// second, so moving or inserting a preset changes the stamps of every later file.
const std::vector<SPreset>& Presets()
{
    static const std::vector<SPreset> presets = {
        {"01_natural", "natural", "Ausgewogen", "Alltag",
         {{"RZ_calcPixelBalanceShadowLight", {0.55f, 0.5f}}, {"RZ_calcPixelLightShadow", {1.0f, 0.0f, 0.45f, 0.6f}}}},
        {"02_natural", "natural", "Klare Details", "Details, scharf",
         {{"RZ_calcPixelHighlightRecover", {0.4f, 0.5f, 1.0f}}, {"RZ_calcPixelReduceFog", {0.3f}}}},
        {"03_color", "color", "Kräftige Farben", "Farbe, kräftig",
         {{"RZ_calcPixelColorPalette", {0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 0.62f}}}},
        {"04_color", "color", "Warme Töne", "Sonnenuntergang, warm", {{"RZ_calcPixelColorBalance", {0.6f, 0.5f, 0.38f}}}},
        {"05_monochrome", "monochrome", "Schwarzweiß klassisch", "Schwarzweiß",
         {{"RZ_calcPixelGreyscale", {0.6f, 0.55f, 0.5f, 0.45f, 0.4f, 0.5f}}}},
        {"06_monochrome", "monochrome", "Sepia", "Schwarzweiß, alt",
         {{"RZ_calcPixelGreyscale", {}}, {"RZ_calcPixelColorBalance", {0.62f, 0.5f, 0.32f}}}},
        {"07_3d", "3d", "Tiefe betonen", "Tiefe", {{"RZ_calcPixel3ddof", {0.0f, 0.3f, 0.5f, 0.6f}}}},
        {"08_3d", "3d", "Tiefenschärfe", "Tiefe, Unschärfe", {{"RZ_calcPixel3ddof", {0.0f, 0.6f, 0.3f, 0.8f}}}},
        {"09_landscape", "landscape", "Abendrot", "Sonnenuntergang, warm",
         {{"RZ_calcPixelColorBalance", {0.66f, 0.46f, 0.3f}}, {"RZ_calcPixelHueExpose", {0.62f, 0.6f, 0.5f, 0.5f, 0.45f, 0.5f}}}},
        {"10_landscape", "landscape", "Klarer Himmel", "Himmel, klar",
         {{"RZ_calcPixelReduceFog", {0.5f}}, {"RZ_calcPixelHueExpose", {0.5f, 0.5f, 0.55f, 0.42f, 0.38f, 0.5f}}}},
        {"11_glow", "glow", "Sanftes Leuchten", "Leuchten, weich", {{"RZ_calcPixelGaussAura", {0.3f, 0.4f, 0.0f}}}},
        {"12_glow", "glow", "Traumlicht", "Leuchten, Traum",
         {{"RZ_calcPixelGaussAura", {0.5f, 0.6f, 0.1f}}, {"RZ_calcPixelColorBalance", {0.55f, 0.52f, 0.45f}}}},
    };
    return presets;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Exit code 2 is kept for wrong usage; every other failure below returns 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: presetgen <folder>\n");
        return 2;
    }
    QDomDocument document;
    if (!CPPOperatorDefinitions::LoadDocument(QString::fromLatin1(CPPOperatorDefinitions::RESOURCE_PATH), document))
        return 1;
    QStringList kernels;
    QMap<QString, SPPOperatorDefinition> definitions;
    // Definitions are keyed by kernel name. If two definitions share an sKernel, the later one
    // replaces the earlier one in the map.
    for (const SPPOperatorDefinition& definition : CPPOperatorDefinitions::ReadDocument(document, kernels))
        definitions.insert(definition.sKernel, definition);

    // A trailing slash is added here, so argv[1] is expected without one.
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    uint32_t stamp = 1735689600;  // fixed: 2025-01-01, one second apart
    for (const SPreset& preset : Presets()) {
        CPostProcessing chain;
        // The stamp is raised before use, so 01_natural gets 1735689601 and 12_glow gets
        // 1735689612.
        chain.SetTimeStamp(++stamp);
        chain.SetDisplayName(QString::fromUtf8(preset.name));
        chain.SetCategory(QString::fromLatin1(preset.category));
        chain.SetSearchTag(QString::fromUtf8(preset.tag));
        for (const SStep& step : preset.steps) {
            const auto found = definitions.constFind(QString::fromLatin1(step.kernel));
            if (found == definitions.constEnd()) {
                std::fprintf(stderr, "unknown kernel %s\n", step.kernel);
                return 1;
            }
            SOperator entry;
            // The template gives the operator's own fields. bActive is then forced on so every
            // shipped step starts enabled.
            found->ToTemplate(entry);
            entry.bActive = true;
            // The parameters in the order the post-processing dock's editor gives them:
            // sliders, then blend mode, then geometry.
            size_t slider = 0;
            // Three passes over the same controls, each taking one kind. This gives sliders, then
            // blend modes, then geometry, whatever the definition's order. For example, controls
            // geo, slider, combo, slider yield slider, slider, combo, geo.
            for (const int32_t kind : {int32_t(eSLIDER), int32_t(eCOMBO), int32_t(eGEO)}) {
                for (const SPPControlDefinition& control : found->controls) {
                    // Checked on every pass, so one unsupported control stops the run. Files
                    // already written for earlier presets stay in the folder.
                    if (control.eKind != eSLIDER && control.eKind != eCOMBO && control.eKind != eGEO) {
                        std::fprintf(stderr, "%s: only sliders, blend modes and geometry are written\n", step.kernel);
                        return 1;
                    }
                    if (control.eKind != kind)
                        continue;
                    SParameter parameter;
                    parameter.eType = kind;
                    if (kind == eSLIDER) {
                        // Values are taken by slider position. With {} (the Sepia greyscale step),
                        // every slider keeps its fDefault. Values beyond the definition's slider
                        // count are never read.
                        parameter.pfValues[0] = slider < step.sliders.size() ? step.sliders[slider] : control.fDefault;
                        ++slider;
                    } else if (kind == eCOMBO) {
                        // Only combo parameters get values set here. Geometry parameters are
                        // appended as SParameter constructs them.
                        parameter.pfValues[0] = 0.0f;    // normal blending
                        parameter.pfValues[1] = 100.0f;  // full opacity
                    }
                    entry.parameters.append(parameter);
                }
            }
            chain.Chain().append(entry);
        }
        const QString path = folder + QStringLiteral("nevkopp_v3_%1.ini").arg(QString::fromLatin1(preset.file));
        // A write failure stops the run. Presets after it are not written.
        if (!chain.ToSettings(path, false)) {
            std::fprintf(stderr, "could not write %s\n", path.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}

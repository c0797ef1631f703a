#pragma once

#include "core/appearance/chart_style.h"
#include "core/charts/chart_kind.h"
#include "core/export/table_text.h"
#include "core/simulation/run_state.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zygora {

// How the picture shows a run: which chart, in which mode, with or without grid and the run
// without drift; either as the picture of a main window of this outer size or, with a text
// size, laid out for a picture of its own size; and up to which generation.
struct ChartView {
    ChartKind kind = ChartKind::Allele;
    InheritanceMode mode = InheritanceMode::DominantRecessive;
    bool gridLines = true;
    bool driftFreeShown = false;
    int windowWidth = 792;
    int windowHeight = 550;
    int pictureWidth = 0; // CSS pixels, with textSize
    int pictureHeight = 0;
    int textSize = 0;          // 0: the main window's picture, from windowWidth and windowHeight
    int shownGenerations = -1; // the whole run where negative or not below its count
};

// The lines of the allele and genotype tables, generation 1 to the run's generation count.
std::vector<std::string> alleleTableLines(const StartValues &values,
                                          const GenerationHistory &history);
std::vector<std::string> genotypeTableLines(const StartValues &values,
                                            const GenerationHistory &history);

// The run's table as a CSV file and as text for the clipboard, for a reader whose numbers take
// `decimalSign`.
std::string tableCsvText(TableKind kind, const StartValues &values,
                         const GenerationHistory &history, InheritanceMode mode,
                         const std::string &decimalSign);
std::string tableClipboardText(TableKind kind, const StartValues &values,
                               const GenerationHistory &history, InheritanceMode mode,
                               const std::string &decimalSign);

// The picture of the run as an SVG document of the picture's size for that view.
std::string chartSvg(const ChartView &view, const StartValues &values,
                     const GenerationHistory &history, const ChartStyle &style);

// What the chart of that view shows at the picture point (x, y): the generation under it with its
// frequencies, as lines of text, or "" where the point lies beside the curves.
std::string chartReading(const ChartView &view, const StartValues &values,
                         const GenerationHistory &history, const ChartStyle &style, int x, int y);

// The chart's frame for the start values, without a run: axes, ticks and titles for a worksheet,
// where the pupils draw the run they see.
std::string chartFrameSvg(const ChartView &view, const StartValues &values,
                          const ChartStyle &style);

// The cleared picture for that view.
std::string clearedPictureSvg(const ChartView &view, const ChartStyle &style);

// A caption's phrases (see startValuePhrases) as one text, for the browser to break into lines.
std::string captionText(const std::vector<std::string> &phrases);

// What the error box says for a chart style file too short to hold a style.
std::string shortChartStyleFileText();

} // namespace zygora

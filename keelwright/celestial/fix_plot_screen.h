#pragma once
// "Plot" (Formplot): the plotting sheet of the fix that the "Fix" screen last computed, with its
// legend; copied to the clipboard as a bitmap or saved as a PNG file through the standard file dialog.

#include <QImage>
#include <QString>
#include <QWidget>

#include "keelwright/celestial/fix_plot.h"

class QLabel;

namespace keelwright {

/// Paints `plot` over a white `image`: the sheet as the largest square at the left that leaves room
/// for the legend at the right, framed in black, with its drawing clipped to it; the legend's rows
/// from the top, each with a sample of its sight's line. Texts in the standard bold font (a
/// QGuiApplication must exist). A null image is left as it is.
void PaintFixPlot(QImage& image, const FixPlot& plot);

/// Where the sheet of `plot` lies on a picture of `size` pixels, as PaintFixPlot puts it, and the
/// pixel of a sheet position (x east, y north, miles).
struct FixPlotSheet {
    double left = 0, top = 0, side = 0;  ///< pixels
    double west = 0, north = 0, pixelsPerMile = 0;
    QPointF pixel(double x, double y) const { return {left + (x - west) * pixelsPerMile, top + (north - y) * pixelsPerMile}; }
};
FixPlotSheet FixPlotSheetIn(QSize size, const FixPlot& plot);

/// A text of the plot where PaintFixPlot writes it: its box on the picture, pixels.
struct PlacedPlotText {
    const PlotText* text = nullptr;  ///< in the plot's drawing
    QRectF box;
};

/// Where PaintFixPlot writes the texts of `plot` on a picture of `size`, in the standard font:
/// first "DR" and "Fix" (PlotText::Kind::Mark) beside their points, at the nearest place where no
/// line of position, azimuth line, arrow or ellipse crosses them; then each Label at the first of its places
/// that stands clear of the texts placed before it; then the grid labels of latitude and of
/// longitude, each thinned to every 1st, 2nd, 5th or 10th line, the fewest that stand apart, and
/// left out where another text stands. Every box lies on the sheet; no two overlap unless a Label
/// finds no clear place at all.
std::vector<PlacedPlotText> PlaceFixPlotTexts(QSize size, const FixPlot& plot);

/// The picture surface: keeps the plot as a persistent picture of its own size, painted again when
/// the surface changes size. Its text property is the legend, one row a line.
class FixPlotView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    explicit FixPlotView(QWidget* parent);
    void setPlot(FixPlot plot);
    const FixPlot& plot() const { return plot_; }
    const QImage& picture() const { return picture_; }
    QString text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    FixPlot plot_;
    QImage picture_;
};

class FixPlotWindow : public QWidget {
    Q_OBJECT
public:
    /// A window of its own, deleted with `fixScreen`; its close box hides it.
    explicit FixPlotWindow(QWidget* fixScreen);

    /// Shows `plot` in place of what the window showed.
    void showPlot(FixPlot plot);
    const QImage& picture() const;
    FixPlotView* view() const { return view_; }

    /// "Copy to Clipboard": the picture as a bitmap.
    void copyToClipboard();
    /// Saves the picture as a PNG file at `path` through kw::ReplaceFileContent, so a failed save
    /// leaves any old file whole. On failure a message says why and false is returned.
    bool save(const QString& path);

private:
    /// "Save as PNG": the file from the standard file dialog, "fix.png" in the current folder first,
    /// then the last one saved; the window names the full path of what it saved.
    void saveChosen();

    FixPlotView* view_;
    QLabel* saved_;
    QString lastSaved_;
};

}  // namespace keelwright

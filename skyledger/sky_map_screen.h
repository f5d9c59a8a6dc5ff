#pragma once
// "Draw a Skymap" (Form26): the sky above the observer for one UT instant, on a map where a click
// names the object.
//
// The window opens maximized, without a maximize button. Its map surface (SkyMapView) stands in the
// free area between the entry columns, at width : height = 1.5 : 1.15 so that the horizon is round,
// centred, with white around it; the map's 180 by 180 units are that surface's, and the compass
// letters stand at its edges (east on the right, where the projection puts azimuth 90).

#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "skyledger/almanac_entry_screen.h"
#include "skyledger/sky_map.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace skyledger {

/// The map surface: a widget of 180 by 180 drawing units (its property kwui::kDrawingUnitsProperty,
/// so a scenario script's "clickunits" finds it) that keeps its drawing as a persistent picture of
/// its own size. What is drawn is painted over the picture, never clearing it, and the widget
/// paints from the picture, so the drawing survives being covered. A mouse press of any button
/// reports its position in map units.
class SkyMapView : public QWidget {
    Q_OBJECT
public:
    explicit SkyMapView(QWidget* parent);

    /// The persistent picture: white where nothing was drawn.
    const QImage& picture() const { return picture_; }

    /// Paints `primitives` over the picture (sky_map_qt.h), and in night colours (NightSkyMap) over
    /// its night picture, and shows the one of the current theme.
    void draw(const std::vector<SkyMapPrimitive>& primitives);

    /// The last plot's drawing, painted again over a white picture whenever the surface changes
    /// size, so that what shows always stands where the map units put it and a click names what
    /// is drawn under it.
    void keepForResize(std::vector<SkyMapPrimitive> lastPlot) { lastPlot_ = std::move(lastPlot); }

signals:
    /// A mouse press at (x, y) in map units.
    void pressed(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage nightPicture_;  // the same drawing in red on black: at night the stars red
    std::vector<SkyMapPrimitive> lastPlot_;
};

class SkyMapScreen : public QWidget {
    Q_OBJECT
public:
    SkyMapScreen();

    /// "Compute and Plot Map".
    void plot();
    /// "Copy Skymap to Clipboard": the picture as a bitmap, with the compass letters and a caption
    /// line of the instant and the observer it was drawn for.
    void copyToClipboard();
    /// A press on the map at (x, y) in map units: names the object plotted there, if any.
    void identify(double x, double y);

    SkyMapView* view() const { return view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SkyMapTexts texts() const;
    void placeSurface();

    DateFields date_;
    PositionFields position_;
    QCheckBox* bw_;
    QCheckBox* magnitudes_;
    std::string caption_;  ///< the caption of the map drawn last
    QCheckBox* plan_;  ///< Checkplan "Show plan"
    QWidget* area_;
    SkyMapView* view_;
    QLabel* north_;
    QLabel* south_;
    QLabel* east_;
    QLabel* west_;
    QLabel* answerobj_;
    QLabel* labelmag_;
    QLabel* answersmag_;
    QLabel* answeraltd_;
    QLabel* answeraltm_;
    QLabel* answeraz_;
    SkyMapTable table_;
};

}  // namespace skyledger

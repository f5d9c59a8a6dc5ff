#pragma once
// Two check boxes standing for one sign ("N"/"S", "W"/"E", "E"/"W").

#include <QObject>

class QCheckBox;

namespace kwui {

enum class PairRule {
    /// The box that receives the focus becomes checked; whenever a box's value changes, by the user
    /// or by the program, its partner is unchecked (so the changes cascade: copying a pair box by box
    /// can leave both unchecked). The sailing, coastal and deviation screens and the sky map.
    CheckOnFocus,
    /// The box that receives the focus unticks its partner; the click then toggles the box itself.
    /// The astro fix set-up and the almanac's rise-and-set and altitude screens.
    UntickPartnerOnFocus,
};

class HemispherePair : public QObject {
    Q_OBJECT
public:
    /// `positive` is the box of the positive sense (N, or W where west is positive); `negative` its
    /// partner. The pair becomes a child of `positive`.
    HemispherePair(QCheckBox* positive, QCheckBox* negative, PairRule rule);

    /// True only when the negative box is checked and the positive one is not; any other state,
    /// both or neither checked, reads as the positive sense.
    bool isNegative() const;

    /// magnitude with the pair's sign.
    double apply(double magnitude) const { return isNegative() ? -magnitude : magnitude; }

    QCheckBox* positive() const { return positive_; }
    QCheckBox* negative() const { return negative_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* partnerOf(QObject* box) const;

    QCheckBox* positive_;
    QCheckBox* negative_;
    PairRule rule_;
};

}  // namespace kwui

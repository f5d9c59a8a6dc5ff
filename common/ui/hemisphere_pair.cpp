#include "common/ui/hemisphere_pair.h"

#include <QCheckBox>
#include <QFocusEvent>

namespace kwui {

HemispherePair::HemispherePair(QCheckBox* positive, QCheckBox* negative, PairRule rule)
    : QObject(positive), positive_(positive), negative_(negative), rule_(rule) {
    positive_->installEventFilter(this);
    negative_->installEventFilter(this);
    if (rule_ == PairRule::CheckOnFocus) {
        // Any change of a box, also one the program makes, unchecks its partner.
        connect(positive_, &QCheckBox::stateChanged, this, [this] { negative_->setChecked(false); });
        connect(negative_, &QCheckBox::stateChanged, this, [this] { positive_->setChecked(false); });
    }
}

bool HemispherePair::isNegative() const { return negative_->isChecked() && !positive_->isChecked(); }

QCheckBox* HemispherePair::partnerOf(QObject* box) const { return box == positive_ ? negative_ : positive_; }

bool HemispherePair::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QCheckBox*>(watched);
    if (box == nullptr || event->type() != QEvent::FocusIn) return false;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (rule_ == PairRule::UntickPartnerOnFocus) {
        partnerOf(box)->setChecked(false);
    } else {
        // Checking the box unchecks a checked partner, whose change in turn unchecks the box again;
        // the click that brought the focus then toggles it on. Tabbing onto a box whose partner is
        // checked therefore leaves both unchecked, which reads as the positive sense.
        box->setChecked(true);
    }
    return false;
}

}  // namespace kwui

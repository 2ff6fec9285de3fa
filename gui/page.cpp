#include "gui/page.h"

#include "gui/widgets.h"

void Page::build() {
    if (built_) {
        return;
    }
    built_ = true;
    buildPage();
    const std::vector<QWidget*> order = focusOrder();
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        setTabOrder(order[k], order[k + 1]);
    }
    picture()->setDescriber([this] { return pictureDescription(); });
    if (onBuilt_) {
        onBuilt_();
    }
}

void Page::setVisible(bool visible) {
    if (visible) {
        build();
    }
    QWidget::setVisible(visible);
}

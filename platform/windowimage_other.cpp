// Where the platform is not X11, the toolkit's own repaint is already one without a round trip.
#include "platform/windowimage.h"

std::unique_ptr<WindowImageWriter> makeWindowImageWriter() {
    return nullptr;
}

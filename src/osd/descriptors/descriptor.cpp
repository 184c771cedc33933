#include "osd/descriptors/descriptor.h"

#include <algorithm>

OsdControlDesc* OsdDescriptorSet::Find(UINT id) {
    const auto found = std::ranges::find(controls, id, &OsdControlDesc::id);
    return found != controls.end() ? &*found : nullptr;
}

OsdTextDesc* OsdDescriptorSet::FindText(UINT id) {
    const OsdControlDesc* control = Find(id);
    return control != nullptr && control->type == OsdControlType::Text ? &texts.at(control->index) : nullptr;
}

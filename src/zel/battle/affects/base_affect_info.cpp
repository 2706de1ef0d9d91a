/*
 * Builds the debug text of an affect from the attributes of its data. The base and skill
 * attributes are tried for every affect, and the describeIfItIs calls then add the section that
 * matches the concrete type of the data.
 */
#include "zel/base/format.h"
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/attributes/buff_attr_data.h"
#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/attributes/call_attr_data.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/effects/call_data.h"

/// An affect's debug text.

namespace zel {
namespace {

// A title of "Base" yields a BaseAttributes section followed by a BaseAttributesGain section; null
// attributes add nothing.
template <class Attributes>
void describe(std::string& text, std::string_view title, const Ref<Attributes>& attributes) {
    if (attributes) {
        appendFormatted(text, "{0}Attributes:\n{1}\n{0}AttributesGain:\n{2}\n", title,
                        attributes->ToString(), attributes->GetGainString());
    }
}

template <class Record>
void describeIfItIs(std::string& text, std::string_view title, const Ref<AffectBaseData>& data) {
    // The cast gives null for data of another type, which skips the section.
    if (const Ref<Record> record = data.as<Record>()) {
        describe(text, title, record->attributes());
    }
}

} // namespace

void BaseAffect::updateAttributesInfo() {
    // Clearing comes before the data check, so an affect without data ends with empty text, not
    // with that of earlier data.
    attributesInfo.clear();
    if (!affectBaseData) {
        return;
    }
    describe(attributesInfo, "Base", affectBaseData->baseAttributes());
    describe(attributesInfo, "Skill", affectBaseData->skillAttributes());
    describeIfItIs<AffectData>(attributesInfo, "Affect", affectBaseData);
    describeIfItIs<BulletData>(attributesInfo, "Bullet", affectBaseData);
    describeIfItIs<BuffData>(attributesInfo, "Buff", affectBaseData);
    describeIfItIs<CallData>(attributesInfo, "Call", affectBaseData);
}

} // namespace zel

/*
 * Builds the error for a listener that cannot take a payload, naming both types, and anchors the
 * registrations' virtual destructor.
 */
#include "zel/services/events/event_registration.h"

#include "zel/base/format.h"

namespace zel::detail {

void ErasedPayload::refuse(TypeKey listenerType) const {
    throw InvalidCastError(formatText("A listener of {0} cannot take an event dispatched as {1}.",
                                      listenerType.fullName(), m_type.fullName()));
}

EventRegistration::~EventRegistration() = default;

} // namespace zel::detail

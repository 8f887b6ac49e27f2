/*
 * Creates groups, answering null on failure, and takes their backup copies.
 */
#include "tavro/graphics/group.h"

CTavroGroup* CTavroGroup::CreateGroup(CTavroDocBase* document) {
    return tavro::orOnFailure(nullptr, [&] { return new CTavroGroup(document); });
}

CTDBObject* CTavroGroup::backupCopy() const { return snapshotOf(*this); }

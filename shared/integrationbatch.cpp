/*
 * Opens the directory watch before the helper's batch and ends them in reverse, forgetting
 * collision names when closeBatch() returns true.
 */
#include "integrationbatch.h"

#include "collisions_p.h"
#include "libappimagehelper_p.h"
#include "watchedtrees_p.h"

IntegrationBatch::IntegrationBatch() {
    watched::openBatch();
    libappimagehelper::beginBatch();
}

IntegrationBatch::~IntegrationBatch() {
    libappimagehelper::endBatch();
    if (watched::closeBatch())
        forgetCollisionNames();
}

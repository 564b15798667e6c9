#include "integrationbatch.h"

#include "collisions_p.h"
#include "watchedtrees_p.h"

IntegrationBatch::IntegrationBatch() {
    watched::openBatch();
}

IntegrationBatch::~IntegrationBatch() {
    if (watched::closeBatch())
        forgetCollisionNames();
}

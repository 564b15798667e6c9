#include "integrationbatch.h"

#include "watchedtrees_p.h"

IntegrationBatch::IntegrationBatch() {
    watched::openBatch();
}

IntegrationBatch::~IntegrationBatch() {
    watched::closeBatch();
}

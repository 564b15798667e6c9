#pragma once

// Integrating many AppImages in one go: while an IntegrationBatch exists, the integration
// library reads the directories every integration looks through (the applications
// directories, MIME packages, icons) once and follows their changes, its own and anybody
// else's, through inotify, instead of reading them and examining every entry again for
// each AppImage. The results are the same as without a batch. Batches may nest and live on
// any thread; what was kept goes when the last one ends.

class IntegrationBatch {
public:
    IntegrationBatch();
    ~IntegrationBatch();
    IntegrationBatch(const IntegrationBatch&) = delete;
    IntegrationBatch& operator=(const IntegrationBatch&) = delete;
};

// For programs that run for long (the daemon): libappimage's operations are done in a
// helper process, one per batch (or per operation outside a batch), so that libappimage and
// the image libraries behind it are never mapped into the program, where they would stay.
// Call before the first integration. Short-lived programs keep it in their own process.
void runLibAppImageInHelperProcess();

/*
 * Serialises the value and flushes it at once; no newline is added because indented toJson()
 * output already ends in one.
 */
#include "jsonoutput.h"
#include "terminal.h"

#include <QJsonDocument>

#include <iostream>

void printJson(const QJsonArray& array) {
    standardOutput() << QJsonDocument(array).toJson(QJsonDocument::Indented).constData() << std::flush;
}

void printJson(const QJsonObject& object) {
    standardOutput() << QJsonDocument(object).toJson(QJsonDocument::Indented).constData() << std::flush;
}

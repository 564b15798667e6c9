#include "jsonoutput.h"

#include <QJsonDocument>

#include <iostream>

void printJson(const QJsonArray& array) {
    std::cout << QJsonDocument(array).toJson(QJsonDocument::Indented).constData() << std::flush;
}

void printJson(const QJsonObject& object) {
    std::cout << QJsonDocument(object).toJson(QJsonDocument::Indented).constData() << std::flush;
}

#pragma once

#include <QJsonArray>
#include <QJsonObject>

// Indented JSON on standard output, UTF-8.
void printJson(const QJsonArray& array);
void printJson(const QJsonObject& object);

// Precompiled Qt headers shared by the big targets.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#include <QtGui>
#include <QtQml>
#include <QtSql>
#include <QtNetwork>
#endif

#pragma once

#include <QtGlobal>

// Marks what the QtCore-only library QelCnv::Core exports; everything else in it is hidden.
#if defined(QELCNV_CORE_STATIC)
#define QELCNV_CORE_EXPORT
#elif defined(QELCNV_CORE_BUILDING)
#define QELCNV_CORE_EXPORT Q_DECL_EXPORT
#else
#define QELCNV_CORE_EXPORT Q_DECL_IMPORT
#endif

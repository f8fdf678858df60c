// Symbols of the database library that the host and the modules share.
#pragma once

#define ZV_DB_API __attribute__((visibility("default")))

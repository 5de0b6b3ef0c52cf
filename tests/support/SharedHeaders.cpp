// The test programs' shared precompiled headers are made with this file.

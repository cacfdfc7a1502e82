# Sources that stay out of the unity batches. Every other source shares a batch with the sources of
# its target, so a name defined in an anonymous namespace or as a file static must be its own file's
# (a helper of the same name in two files of a target would clash, or silently overload the other)
# and a macro defined in a source is undefined at its end. Paths are relative to the source folder.
# The two barcode readers define ZX_USE_UTF8 before the reader library's headers.
set(KV_UNITY_EXCLUDED
  tests/barcodes/BarcodeReader.cpp
  tests/printmodule/LectorCodigos.cpp
)

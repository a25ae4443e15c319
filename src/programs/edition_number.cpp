// The one unit compiled per program: which edition this executable is.
namespace zek::programs {
extern const int kEditionNumber;
const int kEditionNumber = ZEK_EDITION;
}  // namespace zek::programs

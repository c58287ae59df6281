#include "model/registries.h"

namespace quorvane {

Registry<QuorvaneCall> callMap;
Registry<QuorvaneChat> chatMap;
Registry<QuorvaneContact> contactMap;
Registry<QuorvaneMessage> messageMap;

}  // namespace quorvane

// The two kinds of numbered PAF record: individuals (RIN) and marriages
// (MRIN).
#ifndef WIRLO_PAF_RECORD_KIND_H_
#define WIRLO_PAF_RECORD_KIND_H_

namespace wirlo {

enum class RecordKind { RIN, MRIN };

}  // namespace wirlo

#endif  // WIRLO_PAF_RECORD_KIND_H_

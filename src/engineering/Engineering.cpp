// The drive calculation library. Its stages live in the files beside this one.
namespace torqa {}

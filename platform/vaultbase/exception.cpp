/*
 * Gives each reason a fixed English text and throws the exception that carries it.
 */
#include "tavro/vaultbase/exception.h"

char const* CTDBException::what() const noexcept {
    // There is no default case, so a compiler can warn of an enumerator without a text. The texts
    // are literals, so nothing is allocated and the pointer outlives the exception.
    switch (reason_) {
        case Reason::NoTransaction: return "the thread has no active transaction";
        case Reason::TransactionEnded: return "the transaction has already ended";
        case Reason::NoObject: return "the pointer holds no object";
        case Reason::NotOpen: return "the object is not open";
        case Reason::NotOpenForWriting: return "the object is not open for writing";
        case Reason::Removed: return "the object has been removed";
        case Reason::AlreadyStored: return "the object is already stored or attached";
        case Reason::WrongClass: return "the object is of another class";
        case Reason::NotCopied: return "the object could not be copied";
        case Reason::NestedTooDeeply: return "the objects are nested too deeply";
    }
    return "object database error";
}

void CTDBException::Raise(Reason reason) { throw CTDBException(reason); }

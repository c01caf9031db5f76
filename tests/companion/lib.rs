//! The trait that the derive implements, with the few impls that its examples and tests need.

use std::borrow::Cow;

/// Makes a value from a reference to a `Source`, borrowing from it where it can.
pub trait VornQuil<'vq, Source: ?Sized> {
    fn vorn_quil(this: &'vq Source) -> Self;
}

impl<'vq> VornQuil<'vq, u32> for u32 {
    fn vorn_quil(this: &'vq u32) -> Self {
        *this
    }
}

impl<'vq, T: ?Sized> VornQuil<'vq, &T> for &'vq T {
    fn vorn_quil(this: &'vq &T) -> Self {
        this
    }
}

impl<'vq, T: ToOwned + ?Sized> VornQuil<'vq, Cow<'_, T>> for Cow<'vq, T> {
    fn vorn_quil(this: &'vq Cow<'_, T>) -> Self {
        Cow::Borrowed(this)
    }
}

impl<'vq, Source, T: VornQuil<'vq, Source>> VornQuil<'vq, Option<Source>> for Option<T> {
    fn vorn_quil(this: &'vq Option<Source>) -> Self {
        this.as_ref().map(T::vorn_quil)
    }
}

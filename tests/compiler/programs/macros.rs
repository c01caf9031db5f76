use std::borrow::Cow;
use std::ptr;
use vornquil::VornQuil;

type Text<'a> = Cow<'a, str>;

macro_rules! declare {
    (
        #[$listed:meta] $vis:vis struct $name:ident<$lifetime:lifetime, $param:ident> {
            $(#[$marked:meta])* $field_vis:vis cloned: $cloned:ty,
            converted: $converted:ty,
            lengths: $expr:expr, $block:block, $literal:literal,
            path: $path:path,
        }
    ) => {
        #[derive(vornquil_derive::VornQuil)]
        #[$listed]
        $vis struct $name<$lifetime, $param> {
            $(#[$marked])* $field_vis cloned: $cloned,
            $vis converted: $converted,
            text: $crate::Text<$lifetime>,
            arrays: &$lifetime ([u8; $expr], [u8; $block], [u8; $literal]),
            path: $path,
            counted: Counted<$literal>,
        }
    };
}

#[derive(Clone, Copy, Debug, PartialEq)]
struct Counted<const N: usize>;

declare! {
    #[vornquil(may_borrow(T))]
    pub(crate) struct Declared<'x, T> {
        /// Not `Copy`, so this compiles only if the next attribute is seen.
        #[vornquil(clone)]
        cloned: String,
        converted: Option<T>,
        lengths: size_of::<u8>() + 1, { let one = 1; one }, 0,
        path: std::borrow::Cow<'x, [u8]>,
    }
}

macro_rules! wrapper {
    ($vis:vis $name:ident($param:ident as $type:ty) $argument:meta) => {
        #[derive(vornquil_derive::VornQuil)]
        #[vornquil(may_borrow($type))]
        struct $name<$param>($vis $type, #[vornquil($argument)] $vis String);
    };
}

wrapper!(Wrapper(T as T) clone);

fn owned() -> Text<'static> {
    Cow::Owned("text".to_owned())
}

fn main() {
    let source = Declared {
        cloned: "own".to_owned(),
        converted: Some(owned()),
        text: owned(),
        arrays: &([1, 2], [3], []),
        path: Cow::Owned(vec![4]),
        counted: Counted,
    };
    let result = Declared::<Text>::vorn_quil(&source);
    assert_eq!((&*result.cloned, result.counted), ("own", Counted));
    assert!(ptr::eq(result.converted.as_deref().unwrap(), source.converted.as_deref().unwrap()));
    assert!(ptr::eq(&*result.text, &*source.text));
    assert!(ptr::eq(result.arrays, source.arrays));
    assert!(ptr::eq(&*result.path, &*source.path));

    let source = Wrapper(owned(), "own".to_owned());
    let result = Wrapper::<Text>::vorn_quil(&source);
    assert!(ptr::eq(&*result.0, &*source.0));
    assert_eq!(result.1, "own");
}

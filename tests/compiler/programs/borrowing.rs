use std::borrow::Cow;
use std::ptr;
use vornquil::VornQuil;
use vornquil_derive::VornQuil;

#[derive(VornQuil)]
struct Record<'a, T> {
    text: Cow<'a, str>,
    item: Option<&'a T>,
    value: T,
    label: &'static str,
    #[vornquil(clone)]
    cloned: String,
}

#[derive(VornQuil)]
enum Shape<'a> {
    Tuple(u8, Cow<'a, str>),
    Named { r#type: Record<'a, u32> },
    Unit,
}

#[derive(VornQuil)]
#[vornquil(may_borrow(T))]
struct Listed<T, U>(Option<T>, U);

#[derive(VornQuil)]
struct Marked<#[vornquil(may_borrow)] r#Type>(r#Type);

#[allow(non_camel_case_types)]
mod keyword {
    #[derive(vornquil_derive::VornQuil)]
    pub struct Marked<#[vornquil(may_borrow)] r#type>(pub r#type);
}

/// The length only compiles if the label and its uses are rewritten alike.
#[derive(VornQuil)]
struct Computed<'a>(
    &'a [u8; {
            let mut n = 0;
            'count: loop {
                n += size_of::<Option<&u8>>() / size_of::<usize>();
                match n {
                    0..=2 => continue 'count,
                    _ => break 'count n,
                }
            }
        }],
);

fn owned() -> Cow<'static, str> {
    Cow::Owned("text".to_owned())
}

fn record() -> Record<'static, u32> {
    Record { text: owned(), item: Some(&1), value: 2, label: "label", cloned: "own".to_owned() }
}

#[track_caller]
fn assert_borrows(result: &str, source: &str) {
    assert!(ptr::eq(result, source));
}

fn a_struct() {
    let source = record();
    let result = Record::vorn_quil(&source);
    assert_borrows(&result.text, &source.text);
    assert!(ptr::eq(result.item.unwrap(), source.item.unwrap()));
    assert_eq!((result.value, result.label, &*result.cloned), (2, "label", "own"));
    assert_ne!(result.cloned.as_ptr(), source.cloned.as_ptr());

    let source = Computed(&[1, 2, 3]);
    assert!(ptr::eq(Computed::vorn_quil(&source).0, source.0));
}

fn an_enum_around_a_derived_type() {
    for source in &[Shape::Tuple(7, owned()), Shape::Named { r#type: record() }, Shape::Unit] {
        match (Shape::vorn_quil(source), source) {
            (Shape::Tuple(7, result), Shape::Tuple(_, source)) => assert_borrows(&result, source),
            (Shape::Named { r#type: result }, Shape::Named { r#type: source }) => {
                assert_borrows(&result.text, &source.text)
            }
            (Shape::Unit, Shape::Unit) => {}
            _ => panic!("the variant changed"),
        }
    }
}

fn parameters_that_may_borrow() {
    let source = Listed(Some(owned()), 5);
    let result = Listed::<Cow<str>, u32>::vorn_quil(&source);
    assert_borrows(result.0.as_ref().unwrap(), source.0.as_ref().unwrap());
    assert_eq!(result.1, 5);

    let source = Marked(record());
    assert_borrows(&Marked::<Record<u32>>::vorn_quil(&source).0.text, &source.0.text);

    let source = keyword::Marked(owned());
    assert_borrows(&keyword::Marked::<Cow<str>>::vorn_quil(&source).0, &source.0);
}

fn main() {
    a_struct();
    an_enum_around_a_derived_type();
    parameters_that_may_borrow();
}

using System.Runtime.InteropServices;
using VURurOrodozi.Collections.ObjectModel;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // The typed array members that take a predicate or an action. The wrapper is unwrapped each time an
    // element is tested, and what it holds must be a delegate over exactly T: another delegate fails at
    // the first element, and on an empty array it is never looked at.
    public abstract partial class TypedArray<T, E>
    {
        private static System.Predicate<T> Matcher(GenericPredicate match)
        {
            if (match == null)
                return null;
            return element => GenericWrapping.ExactDelegate<System.Predicate<T>>(match)(element);
        }

        private static System.Action<T> Runner(GenericAction action)
        {
            if (action == null)
                return null;
            return element => GenericWrapping.ExactDelegate<System.Action<T>>(action)(element);
        }

        /// <summary>A typed array of this class over another array.</summary>
        private TypedArray<T, E> WithArray(T[] array)
        {
            var result = (TypedArray<T, E>)MemberwiseClone();
            result._array = array;
            return result;
        }

        [DispId(70)]
        public GenericReadOnlyCollection AsReadOnly()
        {
            return new GenericReadOnlyCollection(System.Array.AsReadOnly(_array), "genericObject");
        }

        [DispId(71)]
        public bool Exists(GenericPredicate match)
        {
            return System.Array.Exists(_array, Matcher(match));
        }

        /// <summary>The first match, or T's default value.</summary>
        [DispId(72)]
        public E Find(GenericPredicate match)
        {
            return ToClient(System.Array.Find(_array, Matcher(match)));
        }

        /// <summary>A new typed array of the same class holding the matches.</summary>
        [DispId(73)]
        public TypedArray<T, E> FindAll(GenericPredicate match)
        {
            return WithArray(System.Array.FindAll(_array, Matcher(match)));
        }

        [DispId(74)]
        public int FindIndex(GenericPredicate match)
        {
            return System.Array.FindIndex(_array, Matcher(match));
        }

        [DispId(75)]
        public int FindIndex(int startIndex, GenericPredicate match)
        {
            return System.Array.FindIndex(_array, startIndex, Matcher(match));
        }

        [DispId(76)]
        public int FindIndex(int startIndex, int count, GenericPredicate match)
        {
            return System.Array.FindIndex(_array, startIndex, count, Matcher(match));
        }

        [DispId(77)]
        public E FindLast(GenericPredicate match)
        {
            return ToClient(System.Array.FindLast(_array, Matcher(match)));
        }

        [DispId(78)]
        public int FindLastIndex(GenericPredicate match)
        {
            return System.Array.FindLastIndex(_array, Matcher(match));
        }

        [DispId(79)]
        public int FindLastIndex(int startIndex, GenericPredicate match)
        {
            return System.Array.FindLastIndex(_array, startIndex, Matcher(match));
        }

        [DispId(80)]
        public int FindLastIndex(int startIndex, int count, GenericPredicate match)
        {
            return System.Array.FindLastIndex(_array, startIndex, count, Matcher(match));
        }

        [DispId(81)]
        public void ForEach(GenericAction action)
        {
            System.Array.ForEach(_array, Runner(action));
        }

        [DispId(82)]
        public bool TrueForAll(GenericPredicate match)
        {
            return System.Array.TrueForAll(_array, Matcher(match));
        }
    }
}
